// UApplication: what every front end sets up on its application object before the first window:
// the toolkit's own texts in Chinese, and Enter on a focused button.
#pragma once

class QApplication;
class QString;

void PrepareApplication(QApplication& app);
// The toolkit's Chinese texts ("确定", "取消" on standard buttons) from the folder; false when
// they are not there, and the program carries on with the toolkit's English.
bool LoadToolkitTranslations(const QString& folder);
