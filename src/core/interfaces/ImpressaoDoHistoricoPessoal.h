#pragma once

#include <QString>

// The personal history of a person printed as a report: the history items
// and the membership movements merged by date, previewed for printing.
// The reports subsystem gives the real one; the program body hands it to
// the people subsystem, whose "Histórico" button calls it (until one is
// handed over, the button shows the history in the word processor).
class ImpressaoDoHistoricoPessoal
{
public:
    virtual ~ImpressaoDoHistoricoPessoal() = default;

    // A person without history or movements is told so and nothing is printed.
    virtual void MontaHistoricoPessoal(int pessoa, const QString &nome) = 0;
};
