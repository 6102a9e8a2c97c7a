// UStatusText: the status-bar text and the support chat address.
#include "core/UStatusText.h"

#include "core/UProductInfo.h"
#include "core/UTranslation.h"

std::string StatusText()
{
    return std::string(QS_TR("UStatusText", " 软件不断更新升级中 请及时到官网下载最新版本 当前版本")) + ProgramVersion +
           QS_TR("UStatusText", "  在线客服QQ:") + SupportQQNumber;
}

std::string QQChatAddress()
{
    return std::string("https://") + QQChatHost + "/msgrd?v=3&uin=" + SupportQQNumber + "&site=qq&menu=yes";
}
