// UApplication: what every front end sets up on its application object before the first window:
// the toolkit's own texts in Chinese, Enter on a focused button, and the interface language.
#pragma once

#include <QString>

class QApplication;

void PrepareApplication(QApplication& app);
// The toolkit's Chinese texts ("确定", "取消" on standard buttons) from the folder; false when
// they are not there, and the program carries on with the toolkit's English.
bool LoadToolkitTranslations(const QString& folder);

// The program's translations: translations/ beside the executable, unless set (the tests point it
// at the build's program folder).
QString ProgramTranslationsFolder();
void SetProgramTranslationsFolder(const QString& folder);
// The interface language, "zh" (the source) or "en": the program's translation from `folder` (the
// forms through the toolkit, plain C++ texts through Tr) and the toolkit's own texts of that
// language. False when the English cannot be loaded: the interface then stays Chinese.
bool ApplyLanguage(const QString& language, const QString& folder = ProgramTranslationsFolder());
// "en" or "zh", as last applied.
QString CurrentLanguage();
