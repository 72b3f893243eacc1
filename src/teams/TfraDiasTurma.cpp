/*
 * Edits the weekdays and times of one team. carrega reads them into m_lista and hands the base
 * class one row for each entry in the same order, so a row number is also an index into m_lista
 * for mostraLinha, grava and exclui.
 */
#include "teams/TfraDiasTurma.h"

#include <QComboBox>
#include <QLineEdit>

TfraDiasTurma::TfraDiasTurma(JetConnection &db, MessageService &messages, QWidget *parent)
    : TfraListaDaTurma(messages, QStringLiteral("actDataTurma"), {QStringLiteral("Dia da Semana"), QStringLiteral("Horario")},
                       true, parent),
      m_dias(db, messages)
{
    setObjectName(QStringLiteral("fraDiasTurma"));
    m_dia = caixa(QStringLiteral("dblcDiaDaSemana"));
    for (const auto &[codigo, nome] : DiasTurma::DiasDaSemana())
        m_dia->addItem(nome, codigo);
    m_horario = caixa(QStringLiteral("edHorario"), true);
    // With this mask an unfilled box reads as ":" and not as empty text.
    m_horario->lineEdit()->setInputMask(QStringLiteral("99:99"));
}

void TfraDiasTurma::carrega()
{
    m_lista = equipe() > 0 ? m_dias.Lista(equipe()) : QVector<DiasTurma::Dia>();
    QVector<QStringList> linhas;
    for (const DiasTurma::Dia &d : std::as_const(m_lista))
        linhas.append({DiasTurma::DiaExtenso(d.diaDaSemana), d.horario});
    poeLinhas(linhas);
}

void TfraDiasTurma::mostraLinha(int linha)
{
    // A row outside the list, such as -1, shows the default entry for a cell or a class group.
    const DiasTurma::Dia d = linha >= 0 && linha < m_lista.size() ? m_lista.at(linha) : DiasTurma::Padrao(celula());
    m_dia->setCurrentIndex(std::max(0, m_dia->findData(d.diaDaSemana)));
    m_horario->setEditText(d.horario);
}

bool TfraDiasTurma::grava()
{
    // A row being changed passes its old entry along as original; a new one passes nullopt.
    const int linha = linhaEditada();
    const std::optional<DiasTurma::Dia> original =
        linha >= 0 && linha < m_lista.size() ? std::optional<DiasTurma::Dia>(m_lista.at(linha)) : std::nullopt;
    // When Grava refuses, "Horario" in campo sends the focus to the time box and any other value
    // to the day box.
    QString campo;
    if (m_dias.Grava(equipe(), {m_dia->currentData().toString(), m_horario->currentText()}, original, &campo))
        return true;
    (campo == QLatin1String("Horario") ? m_horario : m_dia)->setFocus();
    return false;
}

bool TfraDiasTurma::exclui(int linha)
{
    return linha < m_lista.size() && m_dias.Exclui(equipe(), m_lista.at(linha));
}
