#include "teams/CaixaDeDataEquipe.h"

#include "core/db/StoredDate.h"
#include "teams/dtmEquipes.h"

#include <QDate>

namespace {

const QString kFormato = QStringLiteral("dd/MM/yyyy");

} // namespace

CaixaDeDataEquipe::CaixaDeDataEquipe(TdmEquipes &dm, const QString &nome, const QString &campo, QWidget *parent)
    : QLineEdit(parent), m_dm(dm), m_campo(campo)
{
    setObjectName(nome);
    setPlaceholderText(QStringLiteral("dd/mm/aaaa"));
    // A whole date goes into the record as it is typed, so that a save from the
    // tree's menu, with the cursor still in the box, takes it.
    connect(this, &QLineEdit::textEdited, this, [this] { digitada(false); });
    connect(this, &QLineEdit::editingFinished, this, [this] { digitada(true); });
}

void CaixaDeDataEquipe::Mostra(bool registro)
{
    m_carregando = true;
    const QDate d = registro ? StoredDate::dateOf(m_dm.Campo(m_campo)) : QDate();
    setText(d.isValid() ? d.toString(kFormato) : QString());
    m_carregando = false;
}

void CaixaDeDataEquipe::digitada(bool terminou)
{
    if (m_carregando || !m_dm.EmEdicao())
        return;
    const QString texto = text().trimmed();
    const QDate d = QDate::fromString(texto, kFormato);
    if (texto.isEmpty())
        m_dm.SetCampo(m_campo, QVariant());
    else if (d.isValid())
        m_dm.SetCampo(m_campo, d);
    else if (terminou)
        Mostra(true);
}
