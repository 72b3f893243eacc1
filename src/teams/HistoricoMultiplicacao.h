#pragma once

#include "core/frames/ItemDeLista.h"
#include "teams/MensagensDaTurma.h"

#include <QDateTime>
#include <QString>
#include <QVariant>
#include <QVector>

#include <optional>

class TMainSettings;
class TSessao;

// The multiplication history of a cell ("Histórico de multiplicação"): when
// it multiplied, its leader then, its members before, the new cell and its
// members. Every text says "cell" with the configured word and article.
class HistoricoMultiplicacao
{
public:
    struct Registro
    {
        int celula = 0;
        QDateTime data;          // DataMultiplicacao (invalid: not filled)
        QVariant lider;          // CodLiderNaMultiplicacao
        QVariant membros;        // NumMembrosNaMultiplicacao
        QVariant membrosNova;    // NumMembrosNaNovaCelula
        QVariant filha;          // CodCelulaFilha
        QString nomeLider, nomeFilha;
    };

    HistoricoMultiplicacao(TSessao &sessao, const TMainSettings &settings);

    QVector<Registro> Lista(int celula) const;
    // (code, name) of every cell, active or not, by name.
    QVector<QPair<int, QString>> Celulas() const;
    // The people a row's leader is chosen from (persons, not organisations), by name.
    QVector<ItemDeLista> Lideres() const;
    // A new row of the cell, dated now.
    Registro Novo(int celula) const;
    // Runs the save's checks against the cell it came from, then writes a new
    // row (no `dataOriginal`) or the changed one. False, with the user told
    // and `campo` naming the box, when a check or the database refused.
    bool Grava(const Registro &r, const std::optional<QDateTime> &dataOriginal, QString *campo = nullptr);
    bool Exclui(const Registro &r);

    // The child column's title: "Pequeno Grupo criado", "Célula criada".
    QString TituloDaFilha() const;

private:
    QString nomeDaCelula(int codigo) const;
    bool recusa(const QString &texto, QString *campo, const char *nome);

    TSessao &m_sessao;
    const TMainSettings &m_settings;
    MensagensDaTurma m_mensagens;
};
