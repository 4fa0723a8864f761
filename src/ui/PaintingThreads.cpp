#include "PaintingThreads.h"

#include <QThreadPool>

namespace zorvik {

void limitPaintingThreads()
{
    QThreadPool::globalInstance()->setMaxThreadCount(1);
}

} // namespace zorvik
