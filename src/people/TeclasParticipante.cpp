/*
 * Makes the Delete key clear the state in the page's UF boxes, through an event filter that
 * empties record and boxes together.
 */
#include "people/TeclasParticipante.h"

#include "people/dtmParticipantes.h"
#include "people/framParticipante.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>

namespace {

const QString kEstado = QStringLiteral("UF");

} // namespace

TeclasParticipante::TeclasParticipante(TfraParticipante &pagina, TdmParticipantes &dm)
    : QObject(&pagina), m_dm(dm), m_estado(pagina.Campos(kEstado))
{
    for (QWidget *caixa : m_estado)
        caixa->installEventFilter(this);
}

bool TeclasParticipante::eventFilter(QObject *objeto, QEvent *evento)
{
    // The type test must come first, as the cast is valid only for key events.
    if (evento->type() != QEvent::KeyPress || static_cast<QKeyEvent *>(evento)->key() != Qt::Key_Delete
        || !m_estado.contains(qobject_cast<QWidget *>(objeto)))
        return QObject::eventFilter(objeto, evento);
    if (m_dm.EmEdicao())
        limpaEstado();
    // The key is swallowed even outside editing, so the box cannot change alone.
    return true;
}

void TeclasParticipante::limpaEstado()
{
    // Stores null, not empty text.
    m_dm.SetCampo(kEstado, QVariant());
    for (QWidget *caixa : m_estado) {
        if (auto *linha = qobject_cast<QLineEdit *>(caixa))
            linha->clear();
        else if (auto *combo = qobject_cast<QComboBox *>(caixa))
            combo->setCurrentIndex(-1);
    }
}
