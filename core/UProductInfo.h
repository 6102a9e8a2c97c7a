// UProductInfo: the product's own contact numbers and addresses, kept in one place.
#pragma once

#include "core/UTranslation.h"

// The application title: task bar, and the title of the toolkit's standard error box.
inline constexpr const char* ApplicationTitle = QS_TR_NOOP("UProductInfo", "青算个税计算器");
// Reserved example domains stand in until the project has its own.
inline constexpr const char* SupportQQNumber = "800012345";
inline constexpr const char* QQChatHost = "chat.qingsuan.example.com";
inline constexpr const char* HomePageAddress = "https://qingsuan.example.com/";
inline constexpr const char* HomePageDomain = "qingsuan.example.com";
inline constexpr const char* AboutContactNumber = "800012346";
inline constexpr const char* ProgramVersion = "1.9.2";
