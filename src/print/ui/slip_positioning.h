#pragma once

#include "print/slip_layout.h"

#include <QDialog>

class QLineEdit;

namespace tw::ui {
class RadioGroup;
}

namespace tw::print::ui {

// "Positionierung des Scheindruckes": the geometry of the self-defined slip
// kind. The controls hold the values as typed; a print parses them.
class TForm8 : public QDialog
{
    Q_OBJECT
public:
    explicit TForm8(QWidget* parent = nullptr);

    PositioningValues values() const;
    void setValues(const PositioningValues& values);
    int layout() const;
    void setLayout(int layout);

    QLineEdit* edit(int n) const { return m_edits[n]; }

private:
    tw::ui::RadioGroup* m_layoutGroup;
    std::array<QLineEdit*, 24> m_edits{};
};

} // namespace tw::print::ui
