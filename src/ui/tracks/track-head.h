#pragma once

#include <QWidget>

struct TrackShown;
class FramedButtonStyle;
class IndexBars;
class NextLine;
class TrackTitle;

// The head of the track view: the Medium's LeetCode number and how many steps are done, the
// Medium itself with its diamond on the lane, the index of lessons, the way off the track and
// the next step. Down its leading margin runs the stem of the lane, lit when the question on
// screen is one of the track's steps. It takes data and reports clicks.
class TrackHead final : public QWidget
{
    Q_OBJECT
public:
    static constexpr int leading = 66;
    static constexpr int trailing = 26;
    static constexpr int top = 6;
    static constexpr qreal lane = 30;
    static constexpr qreal stemTop = 54;
    static constexpr qreal keySide = 16;
    static constexpr QPointF keyOffset{-44, 5}; // from the title's top-leading corner

    explicit TrackHead(QWidget* parent = nullptr);

    void showTrack(const TrackShown& shown);
    bool lit() const { return lit_; }
    // "4 of 9 done"
    const QString& count() const { return count_; }
    // The centre of the Medium's diamond, in the head's coordinates.
    QPointF keyCentre() const;

    TrackTitle* title() const { return title_; }
    IndexBars* indexBars() const { return indexBars_; }
    FramedButtonStyle* leave() const { return leave_; }
    NextLine* nextLine() const { return nextLine_; }

signals:
    void topClicked();
    void jumpRequested(const QString& lesson);
    void leaveClicked();
    void nextClicked();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int captionHeight() const;

    TrackTitle* title_;
    IndexBars* indexBars_;
    FramedButtonStyle* leave_;
    NextLine* nextLine_;
    QString caption_;
    QString count_;
    bool topDone_ = false;
    bool lit_ = false;
};
