#include "core/frames/DigitacaoDeDatas.h"

#include <QDateTimeEdit>
#include <QKeyEvent>
#include <QLineEdit>

namespace {

// How many characters a part holds when it is complete.
int larguraDe(QDateTimeEdit::Section parte)
{
    return parte == QDateTimeEdit::YearSection ? 4 : 2;
}

} // namespace

DigitacaoDeDatas::DigitacaoDeDatas(QObject *parent) : QObject(parent)
{
}

bool DigitacaoDeDatas::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress)
        if (auto *caixa = qobject_cast<QDateTimeEdit *>(watched); caixa && !caixa->isReadOnly())
            return preparaParte(*caixa, static_cast<const QKeyEvent &>(*event));
    return QObject::eventFilter(watched, event);
}

bool DigitacaoDeDatas::preparaParte(QDateTimeEdit &caixa, const QKeyEvent &tecla)
{
    const QLineEdit *linha = caixa.findChild<QLineEdit *>();
    if (tecla.text().size() != 1 || !tecla.text().at(0).isPrint() || caixa.sectionCount() == 0 || !linha)
        return false;
    const QDateTimeEdit::Section parte = caixa.currentSection();
    const QString selecionado = linha->selectedText();
    const QString daParte = caixa.sectionText(parte);
    if (!tecla.text().at(0).isDigit()) {
        // The box moved on to a new part by itself when the last one was full:
        // the separator typed after it must not skip this part too.
        return !selecionado.isEmpty() && selecionado == daParte;
    }
    if (selecionado.size() > daParte.size()) {
        // More than one part selected (all of it): the date is typed from its first part.
        caixa.setCurrentSectionIndex(0);
        caixa.setSelectedSection(caixa.sectionAt(0));
    } else if (selecionado.isEmpty() && daParte.size() >= larguraDe(parte)) {
        caixa.setSelectedSection(parte);
    }
    return false;
}
