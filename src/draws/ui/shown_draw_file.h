#pragma once

#include "draws/draw_file.h"

#include <QString>

#include <memory>

class QWidget;

namespace tw::draws::ui {

// The draw file an action of the window works on, read once and shared
// with the job that runs it. A file that cannot be read is said in an
// error box over `parent`, and nothing comes back.
std::shared_ptr<const DrawSnapshot> readDrawFileOrShowError(QWidget* parent, const QString& path);

} // namespace tw::draws::ui
