#pragma once

#include "teams/HistoricoDeEquipes.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVector>

class JetConnection;
class MessageService;
class TSessao;

// Copies, moves or removes several members of one team at once, into or
// from another, with an exit and an entry history item for each person
// handled, without a window. The checks and every message come first; one
// transaction then writes the whole run, and a run that fails leaves no
// change and no history item behind.
class TransferenciaEntreEquipes
{
public:
    enum class Operacao { Copiar, Mover, Remover };

    // A row of the origin's list.
    struct Linha
    {
        int chave = 0;   // CodEquipesXParticipantes
        int pessoa = 0;
        QString nome;    // as the list shows it
        int funcao = 0;  // 0: no function
        QString nomeFuncao;
    };
    // A team of the two boxes.
    struct Equipe
    {
        int codigo = 0;
        QString nome, tipo;
    };
    // A history group of the dialog.
    struct GrupoHistorico
    {
        bool incluir = false;
        int tipo = 0;
        QDate data;
        QString complemento, complemento2;
        QString rotuloComplemento = QStringLiteral("Complemento");
    };
    // The box a refused run brings forward.
    enum class Foco { Nenhum, Origem, Destino, DataSaida, TipoSaida, ComplementoSaida, DataEntrada, TipoEntrada,
                      ComplementoEntrada };

    static const QString kCabecalhoResumo;

    // Without a history no group may be ticked.
    TransferenciaEntreEquipes(TSessao &sessao, HistoricoDeEquipes *historico);

    // Every team but the root, by name.
    QVector<Equipe> Equipes() const;
    // The team's rows with a function ("<name> / <function>") or without one
    // (the column empty or 0), as the lists show them.
    QVector<Linha> Membros(int equipe, bool comQualificacao) const;

    // Runs the operation on the selected rows (0 for a team not chosen).
    // True when the run was written; the lines of what it did are appended
    // to `resumo` (with the header when it is empty), the error too when it failed.
    bool Executa(Operacao op, int origem, int destino, const QVector<Linha> &selecionadas, int linhasNaOrigem,
                 const GrupoHistorico &saida, const GrupoHistorico &entrada, QStringList &resumo,
                 Foco *foco = nullptr);

private:
    struct Acao
    {
        Linha linha;
        QString texto;  // the summary line
    };

    bool valida(Operacao op, int origem, int destino, const QVector<Linha> &selecionadas, int linhasNaOrigem,
                const GrupoHistorico &saida, const GrupoHistorico &entrada, Foco *foco);
    bool grupoCompleto(const GrupoHistorico &g, bool ehSaida, Foco *foco);
    bool permite(Operacao op, int origem, int destino);
    bool recusa(const QString &texto, Foco qual, Foco *foco);
    QString nomeEquipe(int equipe) const;
    int lider(int equipe) const;
    bool jaNoDestino(int destino, const Linha &l) const;

    TSessao &m_sessao;
    JetConnection &m_db;
    MessageService &m_messages;
    HistoricoDeEquipes *m_historico;
};
