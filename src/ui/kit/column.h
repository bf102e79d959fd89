#pragma once

#include <QWidget>

// A widget whose layout stands its parts one above another, with heights for widths. Its size
// hint is its layout's, without the height at the hint's own width that QWidget's hint lays
// out: whatever holds a column asks heightForWidth at the width it gives it, and a width the
// column never has would lay out every paragraph in it once more, shaping all its text.
class Column : public QWidget
{
    Q_OBJECT
public:
    using QWidget::QWidget;

    QSize sizeHint() const override;
};
