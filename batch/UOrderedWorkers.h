// UOrderedWorkers: blocks of a file calculated on worker threads in any order, their results taken
// back in the order the blocks were read, so that the output is the same whatever the threads.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

// Threads that run `work` on blocks in any order; results are taken back in the order given.
// Threads live for the whole run: blocks are small, so that they stay in cache.
template <typename TBlock, typename TResult> class TOrderedWorkers
{
public:
    TOrderedWorkers(unsigned count, std::function<TResult(TBlock&)> work) : Work(std::move(work))
    {
        for (unsigned k = 0; k < count; ++k) Threads.emplace_back([this] { Loop(); });
    }
    ~TOrderedWorkers()
    {
        {
            const std::lock_guard lock(Mutex);
            Stopping = true;
        }
        WorkReady.notify_all();
        for (std::thread& thread : Threads) thread.join();
    }
    TOrderedWorkers(const TOrderedWorkers&) = delete;
    TOrderedWorkers& operator=(const TOrderedWorkers&) = delete;

    std::size_t InFlight() const { return Jobs.size(); }
    void Submit(TBlock block)
    {
        auto job = std::make_shared<TJob>();
        job->Block = std::move(block);
        {
            const std::lock_guard lock(Mutex);
            Jobs.push_back(job);
            Waiting.push_back(job);
        }
        WorkReady.notify_one();
    }
    // The oldest block's result, once it is calculated.
    TResult Take()
    {
        std::unique_lock lock(Mutex);
        const std::shared_ptr<TJob> job = Jobs.front();
        Jobs.pop_front();
        JobDone.wait(lock, [&] { return job->Done; });
        return std::move(job->Result);
    }

private:
    struct TJob
    {
        TBlock Block;
        TResult Result;
        bool Done = false;
    };

    void Loop()
    {
        for (;;) {
            std::shared_ptr<TJob> job;
            {
                std::unique_lock lock(Mutex);
                WorkReady.wait(lock, [&] { return Stopping || !Waiting.empty(); });
                if (Waiting.empty()) return;
                job = Waiting.front();
                Waiting.pop_front();
            }
            TResult result = Work(job->Block);
            {
                const std::lock_guard lock(Mutex);
                job->Result = std::move(result);
                job->Done = true;
            }
            JobDone.notify_all();
        }
    }

    std::function<TResult(TBlock&)> Work;
    std::mutex Mutex;
    std::condition_variable WorkReady, JobDone;
    std::deque<std::shared_ptr<TJob>> Jobs;    // every block not yet taken, in order
    std::deque<std::shared_ptr<TJob>> Waiting; // blocks no worker has started
    bool Stopping = false;
    std::vector<std::thread> Threads;
};

// Runs `work` on every block `next` reads, on `jobs` threads (on this one with one job), and hands
// the results to `take` in block order; at most two blocks a thread are in flight, so memory stays
// flat.
template <typename TBlock, typename TResult>
void RunBlocks(unsigned jobs, const std::function<bool(TBlock&)>& next, std::function<TResult(TBlock&)> work,
               const std::function<void(TResult&)>& take)
{
    TBlock block;
    if (jobs <= 1) {
        while (next(block)) {
            TResult result = work(block);
            take(result);
        }
        return;
    }
    TOrderedWorkers<TBlock, TResult> workers(jobs, std::move(work));
    while (next(block)) {
        workers.Submit(std::move(block));
        block = {};
        while (workers.InFlight() >= 2 * jobs) {
            TResult result = workers.Take();
            take(result);
        }
    }
    while (workers.InFlight() > 0) {
        TResult result = workers.Take();
        take(result);
    }
}
