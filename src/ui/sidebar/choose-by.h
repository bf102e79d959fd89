#pragma once

#include <QWidget>

class ChooseTab;

// The three ways of choosing questions as tabs over a rule: the LeetCode 75, by level and
// by lesson. It shows the way it is given and says which tab was clicked.
class ChooseBy : public QWidget
{
    Q_OBJECT
public:
    enum class Way { leetCode, level, lesson };

    explicit ChooseBy(QWidget* parent = nullptr);

    void setChosen(Way way);
    ChooseTab* tab(Way way) const;

signals:
    void clicked(ChooseBy::Way way);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ChooseTab* tabs_[3];
};
