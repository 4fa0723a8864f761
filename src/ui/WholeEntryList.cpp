#include "WholeEntryList.h"

#include <QAbstractItemView>

namespace zorvik {

void WholeEntryList::showPopup()
{
    // Measured when opened, not when made: the view is built only on first use.
    QAbstractItemView* list = view();
    const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    list->setMinimumWidth(list->sizeHintForColumn(0) + 2 * list->frameWidth() + scrollBar);
    QComboBox::showPopup();
}

} // namespace zorvik
