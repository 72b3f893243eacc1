#pragma once

#include <QDate>
#include <QString>
#include <QVector>

class JetConnection;
class MessageService;
class TdmParticipantes;
class TSessao;

// The last choice of the history-entry dialog, kept for the whole run.
struct THistoricoEscolhido
{
    int CodTipoHistorico = 0;  // 0: none yet
    QDate Data;
    QString Complemento;
    QString Complemento2;
};

// A person's history without a window: the types with their complement
// labels and kinds, the items of a person, the checks of a save (the day of
// birth and of death, before 1900, the type, the date, empty complements),
// the save, the delete, the copy to another person and the dialog's "OK".
class HistoricoParticipante
{
public:
    struct TipoHistorico
    {
        int codigo = 0;
        QString nome, nomeComp1, nomeComp2, tipoComp1, tipoComp2;
    };
    struct Item
    {
        int codigo = 0;  // 0 for a new item
        int tipo = 0;
        QDate data;
        QString complemento, complemento2, detalhamento;
        QString nomeTipo;  // as the list shows it
    };
    // What the boxes of a complement show: visible, its label and its text.
    struct Complemento
    {
        bool visivel = false;
        QString rotulo, texto;
    };

    static const QString kIncluir;
    static const QString kExcluir;

    HistoricoParticipante(TSessao &sessao, TdmParticipantes &participantes);

    QVector<TipoHistorico> Tipos();
    TipoHistorico Tipo(int codigo);
    // The person's items by date.
    QVector<Item> Itens(int pessoa);

    // The checks of the dialog's "OK" (type, empty visible complements); on
    // success the choice is kept.
    bool ConfirmaEscolha(int tipo, const QDate &data, const Complemento &c1, const Complemento &c2, int *foco = nullptr);
    THistoricoEscolhido &Escolhido() { return m_escolhido; }

    // The checks of the tab's "Salva" in order; foco tells the box to bring
    // forward (0 type, 1 date, 2 and 3 the complements).
    bool ChecaItem(int pessoa, const Item &item, const Complemento &c1, const Complemento &c2, int *foco = nullptr);
    // Saves the item (whole day) after the checks; the saved code, 0 when refused or failed.
    int Salva(int pessoa, Item item, const Complemento &c1, const Complemento &c2, int *foco = nullptr);
    bool Exclui(int codigo);
    // Copies an item to another person; nothing when an identical one exists.
    bool Copia(const Item &item, int destino);

    // The texts stored in a complement position, for the tab's boxes.
    QStringList ComplementosGuardados(int posicao);

    // The automatic history of team membership: the history type proposed for
    // a team type on an entry ("I") or exit ("F"), with or without function; 0 for none.
    int TipoAutomatico(const QString &tipoEquipe, bool entrada, bool comFuncao);

private:
    bool complementosVazios(const Complemento &c1, const Complemento &c2, int *foco);
    bool pergunta(const QString &texto);

    TSessao &m_sessao;
    TdmParticipantes &m_participantes;
    JetConnection &m_db;
    MessageService &m_messages;
    THistoricoEscolhido m_escolhido;
};
