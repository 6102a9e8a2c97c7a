// UUtils: the operations that need no toolkit, built into the core library.
#include "common/UProductInfo.h"
#include "common/UUtils.h"

std::string TUtils::GetStatusText()
{
    return std::string(" 软件不断更新升级中 请及时到官网下载最新版本 当前版本") + ProgramVersion +
           "  在线客服QQ:" + SupportQQNumber;
}

std::string TUtils::QQChatAddress()
{
    return std::string("https://") + QQChatHost + "/msgrd?v=3&uin=" + SupportQQNumber + "&site=qq&menu=yes";
}

int TUtils::GetLevel(std::span<const int32_t> bounds, double value)
{
    for (std::size_t i = 0; i < bounds.size(); ++i)
        if (bounds[i] >= value) return static_cast<int>(i);
    return static_cast<int>(bounds.size());
}
