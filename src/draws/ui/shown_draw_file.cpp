#include "draws/ui/shown_draw_file.h"

#include "shell/ui/dialogs.h"

namespace tw::draws::ui {

std::shared_ptr<const DrawSnapshot> readDrawFileOrShowError(QWidget* parent, const QString& path)
{
    auto read = readDrawFile(path);
    if (!read) {
        tw::ui::showError(parent, read.error().message);
        return nullptr;
    }
    return std::make_shared<const DrawSnapshot>(std::move(*read));
}

} // namespace tw::draws::ui
