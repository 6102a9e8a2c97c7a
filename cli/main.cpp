// qingsuan-cli: the calculators and the batch run here, without the toolkit, so that they start at
// once; `page` is handed to qingsuan-pages beside this program.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "batch/UBatch.h"
#include "cli/UCommands.h"
#include "cli/UPayrollCommand.h"
#include "core/UTranslation.h"

namespace {

const char* const Usage = QS_TR_NOOP("main", R"(用法：qingsuan-cli 子命令 [选项 ...] [--explain] [--json]
      qingsuan-cli 子命令 --help
      qingsuan-cli batch 类别 [输入.csv|-] [-o 输出.csv|-] [选项 ...]
      qingsuan-cli payroll 工资表.csv [--employee 工号] [--json]
      qingsuan-cli page 类名 [动作 ...] [--json] [--settings-dir 目录]

子命令（每个计算器一个，计算并显示结果）：
%s
  batch             CSV批量计算，见 qingsuan-cli batch --help

payroll 按工资表（见 qingsuan-cli batch payroll-2019 --help）列出一名员工全年十二个月的累计预扣，
见 qingsuan-cli payroll --help。

每个命令都可加 --lang zh|en：文字的语言，zh 为中文（默认，不随系统语言），en 为英文；
金额、比率和日期的写法不变。

page 在屏幕外打开程序的页面或对话框（如主窗口所示），从左到右执行动作，然后输出它显示的内容。

动作：
  --set 名称=文本        把文本粘贴到编辑框（适用长度限制，不经按键过滤）
  --type 名称=文本       逐键输入文本（\n 为回车键）
                         表格的单元格写作“表格名[行,列]”（从0起）：--set 与 --type 在单元格中
                         输入文本后按回车确认，如 --set GridPlan[0,1]=10000
  --key 名称=Enter       在控件中按回车键
  --click 名称           点击按钮、链接标签、图片、菜单项或工具栏按钮
  --check 名称           选中单选按钮或复选框
  --uncheck 名称         取消复选框
  --select 名称=序号     选择下拉列表的第几项（从0起）
  --date 名称=YYYY-MM-DD 设置日期
选项：
  --today YYYY-MM-DD     程序视为今天的日期
  --settings-dir 目录    读写该目录中的init.ini（默认：程序所在目录）
  --no-programs          如同桌面上没有可用的程序：打开文件、网址和启动程序都失败
  --save-as 文件         保存文件和打印的对话框都以该文件作答（打印即输出为PDF）；
                         不加时这些对话框视为取消
  --shot 文件.png        动作之后把页面画成PNG图片（查看布局用）
  --json                 输出一个JSON对象：page、texts、checked、index、dates、focus、
                         selection、messageBoxes、clipboard、clipboardHtml、opened、
                         fileDialogs、modalResult
不加 --json 时输出“名称: 文本”行。
退出状态：0 每个动作都已执行（输入错误显示在页面上）；2 未知的页面、控件或动作。
)");

} // namespace

int main(int argc, char* argv[])
{
    // A standard stream the caller closed is held open on /dev/null the wrong way round, so that a
    // file opened later cannot take its number (the batch's input file written as its output) and
    // writing to it fails with an error that is reported.
    for (const int fd : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO})
        if (fcntl(fd, F_GETFD) < 0 && errno == EBADF) {
            const int held = open("/dev/null", fd == STDIN_FILENO ? O_WRONLY : O_RDONLY);
            if (held >= 0 && held != fd) {
                dup2(held, fd);
                close(held);
            }
        }
    // The folder of this program itself, not of a link to it.
    char self[PATH_MAX];
    const ssize_t length = readlink("/proc/self/exe", self, sizeof self - 1);
    std::string folder = length > 0 ? std::string(self, static_cast<std::size_t>(length)) : std::string();
    folder = folder.substr(0, folder.rfind('/') + 1);
    // --lang zh|en, anywhere: the language of every text; without it Chinese, whatever the system's.
    std::vector<char*> words{argv[0]};
    std::string language;
    for (int i = 1; i < argc; ++i) {
        if (std::string_view(argv[i]) != "--lang") {
            words.push_back(argv[i]);
            continue;
        }
        language = i + 1 < argc ? argv[++i] : "";
        if (language != "zh" && language != "en") {
            std::fprintf(stderr, "qingsuan-cli: --lang takes zh or en\n");
            return 2;
        }
    }
    if (language == "en" && !LoadTranslation(TranslationFile(folder + ".", language))) {
        std::fprintf(stderr, "qingsuan-cli: the English translation cannot be read\n");
        return 2;
    }
    argc = static_cast<int>(words.size());
    argv = words.data();
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    if (!args.empty() && args[0] == "batch") return RunBatch({argv + 2, argv + argc});
    if (args.empty() || args[0] == "--help" || args[0] == "-h") {
        std::fprintf(args.empty() ? stderr : stdout, Tr(Usage), CommandList().c_str());
        return args.empty() ? 2 : 0;
    }
    if (args[0] == "payroll") return RunPayrollCommand(args);
    if (args[0] != "page") return RunCommand(args);
    const std::string pages = folder + "qingsuan-pages";
    // The driver takes the language among its actions.
    std::string option = "--lang";
    if (!language.empty()) words.insert(words.end(), {option.data(), language.data()});
    words.push_back(nullptr);
    execv(pages.c_str(), words.data());
    std::fprintf(stderr, "qingsuan-cli: cannot run %s: %s\n", pages.c_str(), std::strerror(errno));
    return 2;
}
