// UStatusText: the status-bar text and the support chat address, the same for every front end.
#pragma once

#include <string>

std::string StatusText();
std::string QQChatAddress();
