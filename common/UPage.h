// UPage: what every calculator page shares: the showing steps, key and click binding,
// input limits, and showing a message at an edit.
#pragma once

#include <QString>
#include <QWidget>
#include <functional>
#include <initializer_list>

class QLabel;
class QLineEdit;
class QTableWidget;

// Shows a message for the edit and focuses it.
void StopAt(QLineEdit* edit, QLabel* message, const QString& text, bool select = true);
// Blanks every message label (named TxtMsg…) under the root.
void ClearMessages(QWidget* root);
// Number text for an edit or label, never through a locale.
void ShowMoney(QWidget* target, long double value);

// Key handlers in the two steps of a keyboard: KeyDown sees every key (Enter is 13), KeyPress
// sees typed characters only and may turn one into 0, no key. Shortcuts, arrows, Delete and
// Tab never reach KeyPress.
using TKeyPressHandler = std::function<void(QLineEdit* edit, char16_t& key)>;
using TKeyDownHandler = std::function<void(QLineEdit* edit, int key)>;
void BindKeyPress(std::initializer_list<QLineEdit*> edits, TKeyPressHandler handler);
void BindKeyDown(std::initializer_list<QLineEdit*> edits, TKeyDownHandler handler);
// A click on a label or picture.
void BindClick(std::initializer_list<QWidget*> widgets, std::function<void()> handler);
// Every edit under the root whose property "inputLimit" is set takes at most that many typed
// or pasted characters; text the program writes is never cut.
void ApplyInputLimits(QWidget* root);

// For captions longer than the forms were drawn for (English): each label, check box and radio
// button placed by its form whose text does not fit grows into the free room beside it (to the
// left for a right-aligned caption), a wrapped one into the free room below, and only what still
// does not fit gets a smaller font, down to three quarters. Controls in layouts size themselves.
void FitCaptions(QWidget* root);

// Makes a page drawn at a fixed size wider (a longer language's title, the main window's toolbar):
// its title bar (Panel1) and whatever spans the page grow, what lies over the bar moves with the
// bar's right end, a scrolled form spanning the page grows with it, the rest stays where drawn.
void WidenPage(QWidget* page, int width);

// A grid's header in a language that wraps at spaces (English): the width its column needs for
// the caption's longest word; 0 in Chinese, which wraps anywhere.
int HeaderWordWidth(const QTableWidget* grid, int column);
// The header grows to hold its captions wrapped in their columns.
void FitHeaderHeight(QTableWidget* grid);

class TPage : public QWidget
{
    Q_OBJECT

public:
    explicit TPage(QWidget* parent = nullptr);

protected:
    // After setupUi: input limits, the first status text, the support link. A page whose status
    // text carries a note after GetStatusText names it here (a current-law rule's end, the law a
    // 2011 page applies); its status bar must be two lines high, as the text wraps.
    void SetupPage(QLineEdit* firstInput, const char* statusNote = "");
    void showEvent(QShowEvent* event) override;
    // The showing-changed notification: focus the first input, set the status text.
    virtual void PageShown();
    void TxtFeedBackClick();

private:
    QLineEdit* FirstInput = nullptr;
    QString StatusNote;
    bool CaptionsFitted = false;
};
