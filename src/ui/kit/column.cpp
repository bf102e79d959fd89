/*
 * Adds the contents margins to the layout's own hint, after polishing.
 */
#include "ui/kit/column.h"

#include <QLayout>

QSize Column::sizeHint() const
{
    if (!layout())
        return QWidget::sizeHint();
    ensurePolished();
    const QMargins margins = contentsMargins();
    return layout()->sizeHint() + QSize(margins.left() + margins.right(), margins.top() + margins.bottom());
}
