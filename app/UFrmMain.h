// UFrmMain: the main window: menu, toolbar, banner, and the one calculator page shown.
#pragma once

#include <QMainWindow>

#include "ui_UFrmMain.h"

class QActionGroup;

class TFrmMain : public QMainWindow
{
    Q_OBJECT

public:
    explicit TFrmMain(QWidget* parent = nullptr);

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

private:
    void FormCreate();
    // A page command: show the page, check the button named `choice` on it (a kind of income the
    // page offers among others), then check its menu item.
    void BindPage(QAction* source, const char* className, QAction* menuItem, const char* choice = "");

    Ui::TFrmMain ui;
    QActionGroup* PageItems = nullptr;
    QString CurrentPageClassName;
    QWidget* CurrentPage = nullptr;
};
