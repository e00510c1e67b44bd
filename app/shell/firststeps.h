// The page "Erste Schritte": the ways to make a motion, playing it back, the
// exercises and where to find more. Shown beside the window at the first
// start until it is closed with "Beim Start nicht mehr zeigen", and always
// from Hilfe → Erste Schritte. It never takes the keyboard from the window.
#pragma once

#include <QDialog>

class QCheckBox;

class FirstStepsPage : public QDialog {
    Q_OBJECT
public:
    explicit FirstStepsPage(QWidget *parent = nullptr);

    // Whether the page shows at a start: until it was closed for good.
    static bool shownAtStart();
    // The page's text, as rich text.
    static QString text();

protected:
    void done(int result) override;

private:
    QCheckBox *m_dontShowAgain = nullptr;
};
