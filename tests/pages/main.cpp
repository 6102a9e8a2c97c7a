// Page tests run offscreen with one application object for the whole run, set up as the program's.
#include <QApplication>
#include <gtest/gtest.h>

#include "common/UApplication.h"

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (type == QtCriticalMsg || type == QtFatalMsg) std::fprintf(stderr, "%s\n", text.toUtf8().constData());
    });
    QApplication app(argc, argv);
    PrepareApplication(app);
    // The English the build made beside the program.
    SetProgramTranslationsFolder(QStringLiteral(QS_TRANSLATIONS));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
