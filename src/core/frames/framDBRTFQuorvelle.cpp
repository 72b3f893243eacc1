/*
 * Ties the rich-text editor of the base frame to a field, in both directions. A change in the
 * field goes through carrega into the document, and a change in the document goes through grava
 * into the field as RTF. The two would set each other off, so they share m_carregando, and
 * whichever starts first silences the other.
 */
#include "core/frames/framDBRTFQuorvelle.h"

#include "core/frames/DataFieldLink.h"
#include "core/frames/EdicaoRTF.h"
#include "core/richtext/PedidoDeDimensoes.h"
#include "core/richtext/TableToRTF.h"

#include <QAction>
#include <QTextDocument>

TfraDBRTFQuorvelle::TfraDBRTFQuorvelle(MessageService &mensagens, const QString &tituloAplicacao, QWidget *parent)
    : TfraRTFQuorvelle(mensagens, tituloAplicacao, parent)
{
    acao(QStringLiteral("actSelecionaTudo"))->setText(QStringLiteral("Selecionar Tudo"));
}

void TfraDBRTFQuorvelle::SetDataField(DataFieldLink *field)
{
    if (m_field)
        disconnect(m_field, nullptr, this, nullptr);
    // The editor outlives any field, so its own connection is removed separately. Otherwise each
    // new field would add another, and one change would be written several times.
    disconnect(rchedtDesc(), &QTextEdit::textChanged, this, nullptr);
    m_field = field;
    if (m_field) {
        connect(m_field, &DataFieldLink::ValueChanged, this, &TfraDBRTFQuorvelle::carrega);
        connect(m_field, &DataFieldLink::StateChanged, this, &TfraDBRTFQuorvelle::atualizaLeitura);
        connect(rchedtDesc(), &QTextEdit::textChanged, this, &TfraDBRTFQuorvelle::grava);
    }
    carrega();
    atualizaLeitura();
}

QRect TfraDBRTFQuorvelle::LugarPedido(const QSize &pedido, const QSize &caixa) const
{
    return PedidoDeDimensoes::ParaCampo(pedido, rchedtDesc()->size(), caixa);
}

void TfraDBRTFQuorvelle::carrega()
{
    if (m_carregando)
        return;
    // Filling the document emits textChanged, which calls grava; the flag keeps a text that is
    // only being shown from being written back.
    m_carregando = true;
    ExibeSemAlterar([this] {
        TableToRTF(m_field && m_field->IsOpen() ? m_field->Value().toString() : QString(), *rchedtDesc()->document());
    });
    m_carregando = false;
}

void TfraDBRTFQuorvelle::atualizaLeitura()
{
    rchedtDesc()->setReadOnly(!m_field || !m_field->IsEditing());
}

// Our writer escapes every character outside ASCII, so the RTF is Latin-1 text.
void TfraDBRTFQuorvelle::grava()
{
    if (m_carregando || !m_field || !m_field->IsOpen() || !m_field->IsEditing())
        return;
    // If the field answers SetValue with ValueChanged, carrega returns at once instead of
    // rebuilding the document under the user's cursor.
    m_carregando = true;
    m_field->SetValue(QString::fromLatin1(rchedtDesc()->Rtf()));
    m_carregando = false;
}
