#pragma once

#include <QWidget>

class FilterField;
class QLabel;
class QuietButtonStyle;

// The foot of the sidebar: how many questions are in play, with "All" and "None", or, while
// the filter has words, how many problems match it; and under it the filter field.
class SidebarFoot : public QWidget
{
    Q_OBJECT
public:
    explicit SidebarFoot(QWidget* parent = nullptr);

    // "All 38 questions in play", or "12 of 38 questions in play", with the buttons.
    void showInPlay(qsizetype pool, qsizetype bank);
    // "5 of the 38 problems match the filter.", without the buttons.
    void showMatching(qsizetype matching, qsizetype bank);

    QString text() const;
    FilterField* field() const { return field_; }

signals:
    void allClicked();
    void noneClicked();

private:
    QLabel* text_;
    QuietButtonStyle* all_;
    QuietButtonStyle* none_;
    FilterField* field_;
};
