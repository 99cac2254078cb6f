#pragma once

#include "tips/generator_parameters.h"

#include <QPointer>
#include <vector>

class QAbstractButton;
class QDateEdit;

namespace tw::shell::ui {
class TForm1;
}
namespace tw::ui {
class UpDown;
}

namespace tw::tips::ui {

// The generator's parameters read from the main window's controls: check
// boxes, the up-downs' positions (never the edits' texts), the two date
// pickers. The controls are looked up once; read() runs at every attempt
// of a run and must stay cheap.
class WindowParameterSource : public GeneratorParameterSource
{
public:
    explicit WindowParameterSource(const tw::shell::ui::TForm1& form);

    GeneratorParameters read() const override;
    void setForcePair(bool checked) override;
    void setMaxReferenceOverlap(int position) override;
    void setMaxPreviousOverlap(int position) override;
    void setWindowHitLimit(int position) override;
    void followZusatzBox(DayCount comparedDate) override;

private:
    struct Box
    {
        bool GeneratorParameters::*member;
        QPointer<QAbstractButton> control;
    };
    struct Spinner
    {
        int GeneratorParameters::*member;
        QPointer<tw::ui::UpDown> control;
    };
    std::vector<Box> m_boxes;
    std::vector<Spinner> m_spinners;
    QPointer<QAbstractButton> m_forcePair;
    QPointer<QAbstractButton> m_zusatz; // CheckBox35: counts only while shown
    QPointer<tw::ui::UpDown> m_maxReferenceOverlap;
    QPointer<tw::ui::UpDown> m_maxPreviousOverlap;
    QPointer<tw::ui::UpDown> m_windowHitLimit;
    QPointer<QDateEdit> m_end;   // DateTimePicker1
    QPointer<QDateEdit> m_start; // DateTimePicker2
};

} // namespace tw::tips::ui
