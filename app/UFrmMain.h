// UFrmMain: the main window: menu, toolbar, banner, and the one calculator page shown.
#pragma once

#include <QMainWindow>
#include <optional>

#include "ui_UFrmMain.h"

class QActionGroup;

class TFrmMain : public QMainWindow
{
    Q_OBJECT

public:
    // sizeFile keeps the window's size from one run to the next; empty (the headless driver, the
    // tests) starts at the natural size and keeps nothing.
    explicit TFrmMain(const QString& sizeFile = {}, QWidget* parent = nullptr);

    // The user's own size file: window.ini in the user's configuration folder; empty when none is known.
    static QString UserSizeFile();
    // Where the window first stands: the stored size, else the natural one, within the available
    // part of the screen, less room for a window manager's frame, centred there. frame is that
    // room; scrollBar the width a vertical scroll bar takes when the page is cut short.
    static QRect InitialGeometry(std::optional<QSize> stored, QSize natural, const QRect& available, QSize frame,
                                 int scrollBar);
    // Menu, toolbar, banner and the whole page, nothing scrolled.
    QSize NaturalSize() const;

    // The language the program starts in: the user's choice kept in sizeFile, else the system's
    // (core's ChosenLanguage): "en" or "zh".
    static QString StartLanguage(const QString& sizeFile);
    // The menu "Language / 语言": applies the language, keeps it for the next start, and shows
    // the window and a fresh page in it.
    void ChooseLanguage(const QString& language);

    // Shows a fresh page of the class in place of the one shown, which is destroyed.
    void ShowPage(const QString& className);
    QWidget* CurrentPageWidget() const { return CurrentPage; }

    void MExitClick();
    void N24Click();
    void NSysCalcClick();
    void MHomePageClick();
    void ImgLogoClick();
    void ToolButton8Click();
    void N5Click();
    void ToolButton3Click();
    void MAboutClick();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void FormCreate();
    void SaveSize() const;
    // The texts the window words beyond its form (the banner's address), and the toolbar's buttons,
    // wider where a language's captions are.
    void ShowTexts();
    // A page command: show the page, check the button named `choice` on it (a kind of income the
    // page offers among others), then check its menu item.
    void BindPage(QAction* source, const char* className, QAction* menuItem, const char* choice = "");

    Ui::TFrmMain ui;
    QActionGroup* PageItems = nullptr;
    QString CurrentPageClassName;
    QWidget* CurrentPage = nullptr;
    QString SizeFile;
};
