#pragma once

#include "core/date.h"
#include "draws/draw_display.h"

namespace tw::tips {

// Every control of the main window that the tip generator reads, by the
// control's name. Check boxes are bools, spinners the up-down's position.
// Defaults are those of a fresh installation.
struct GeneratorParameters
{
    // "Allgemein"
    int UpDown7 = 50;        // run budget in thousands
    bool CheckBox15 = false; // only preferred numbers
    bool CheckBox20 = false; // show / edit the weight list first

    // "Statistisch"
    bool CheckBox2 = false; // frequent numbers, X = UpDown12
    int UpDown12 = 30;
    bool CheckBox14 = true; // rare numbers, X = UpDown14
    int UpDown14 = 20;
    bool CheckBox10 = true; // overdue numbers, X = UpDown13 draws
    int UpDown13 = 30;
    bool CheckBox1 = false;  // frequent pairs
    bool CheckBox11 = false; // rare pairs
    bool CheckBox6 = false;  // frequent triples
    bool CheckBox12 = false; // rare triples
    bool CheckBox7 = false;  // frequent quadruples
    bool CheckBox13 = false; // rare quadruples
    bool CheckBox19 = false; // neighbours of the reference draw
    bool CheckBox29 = false; // avoid 1..12
    bool CheckBox30 = false; // lower the weight of 1..31

    // "Mathematisch"
    int UpDown1 = 50;        // cross sum from
    int UpDown2 = 250;       // cross sum to
    bool CheckBox22 = false; // minimum primes UpDown10
    int UpDown10 = 2;
    bool CheckBox25 = false; // minimum even UpDown15
    int UpDown15 = 2;
    bool CheckBox26 = false; // minimum odd UpDown16
    int UpDown16 = 2;
    bool CheckBox8 = false; // force a pair
    bool CheckBox18 = true; // no three in a row

    // "Schein Optimierung"
    bool CheckBox3 = true; // maximum overlap UpDown3
    int UpDown3 = 3;
    bool CheckBox24 = true; // minimum overlap UpDown9
    int UpDown9 = 0;
    bool CheckBox37 = true; // occurrence limit UpDown23
    int UpDown23 = 10;
    bool CheckBox9 = true; // no UpDown6 hits with the history window
    int UpDown6 = 5;
    bool CheckBox28 = true; // no UpDown17 hits in the last UpDown18 draws
    int UpDown17 = 3;
    int UpDown18 = 10;
    bool CheckBox34 = true; // no UpDown20 hits in the last UpDown21 draws
    int UpDown20 = 4;
    int UpDown21 = 100;
    bool CheckBox4 = true; // at most UpDown4 numbers of the reference draw
    int UpDown4 = 1;
    bool CheckBox5 = true; // at most UpDown5 numbers of the previous draw
    int UpDown5 = 1;
    bool CheckBox23 = true; // at most UpDown11 numbers of the second previous draw
    int UpDown11 = 2;
    bool CheckBox35 = false; // the Zusatzzahl counts as a hit
    bool CheckBox38 = false; // avoid popular combinations: factor at most UpDown24 / 100
    int UpDown24 = 110;

    // Outside the "Berechnung" tab
    int UpDown8 = 12;        // number of tips
    bool CheckBox16 = true;  // Saturday draws
    bool CheckBox17 = true;  // Wednesday draws
    int DateTimePicker2 = 0; // start of the statistics window (day count)
    int DateTimePicker1 = 0; // end of the statistics window (day count)
};

// Where the generator gets its parameters. The main window implements it
// over its controls; the generator calls read() again at every attempt, so a
// change during a run takes effect at the next attempt. The four setters are
// the only parameters a run writes (relaxations near the end of the budget,
// then the values from before the run); the draws a run shows on its way
// decide whether the Zusatzzahl box still counts.
class GeneratorParameterSource
{
public:
    virtual ~GeneratorParameterSource() = default;
    virtual GeneratorParameters read() const = 0;
    virtual void setCheckBox8(bool checked) = 0;
    virtual void setUpDown4(int position) = 0;
    virtual void setUpDown5(int position) = 0;
    virtual void setUpDown6(int position) = 0;
    // A draw was shown and check box 35 follows the date it is compared with.
    virtual void followZusatzBox(DayCount comparedDate) = 0;
};

// A source over a plain struct: the command line and the tests. CheckBox35
// of the struct is the box's check mark; read() gives it only while the box
// is shown.
class FixedParameterSource : public GeneratorParameterSource
{
public:
    explicit FixedParameterSource(GeneratorParameters parameters = {}) : m_parameters(parameters) {}

    GeneratorParameters read() const override
    {
        GeneratorParameters p = m_parameters;
        p.CheckBox35 = zusatzBox().counts();
        return p;
    }
    void setCheckBox8(bool checked) override { m_parameters.CheckBox8 = checked; }
    void setUpDown4(int position) override { m_parameters.UpDown4 = position; }
    void setUpDown5(int position) override { m_parameters.UpDown5 = position; }
    void setUpDown6(int position) override { m_parameters.UpDown6 = position; }
    void followZusatzBox(DayCount comparedDate) override
    {
        draws::ZusatzBox box = zusatzBox();
        box.follow(comparedDate);
        setZusatzBox(box);
    }

    GeneratorParameters& parameters() { return m_parameters; }
    draws::ZusatzBox zusatzBox() const { return {m_parameters.CheckBox35, m_zusatzVisible}; }
    void setZusatzBox(const draws::ZusatzBox& box)
    {
        m_parameters.CheckBox35 = box.checked;
        m_zusatzVisible = box.visible;
    }

private:
    GeneratorParameters m_parameters;
    bool m_zusatzVisible = true;
};

} // namespace tw::tips
