#pragma once

#include "mainwindow/recordstate/EntityRules.h"

#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QVector>

#include <memory>

class JetDataset;
class JetDatasetRecord;
class TSessao;

// The catalogue of qualification items (functions exercised in teams and
// events, spiritual gifts, professions, languages ...) and the items people
// hold. Every name the user types reaches the database as a bound value.
class TdmFuncoes : public QObject
{
    Q_OBJECT

public:
    struct Item
    {
        int codigo = 0;
        QString nome;
        int tipo = 0;
    };

    // Why a new item from the qualification dialog was not created.
    enum class Falha { Nenhuma, NomeVazio, TipoVazio, NomeExiste, Banco };

    explicit TdmFuncoes(TSessao &sessao, QObject *parent = nullptr);
    ~TdmFuncoes() override;

    TSessao &Sessao() const { return m_sessao; }
    // All items in name order; the "Funcao" page edits it.
    JetDataset &cdsFuncoes() { return *m_cdsFuncoes; }
    // The catalogue record that the editor pages save through.
    JetDatasetRecord &Registro() { return *m_registro; }
    // The "Funcao" page's checks before a save: name, unique name, kind.
    void ValidaFuncao();
    void SetMostraCampo(std::function<void(const QString &campo)> mostra) { m_mostraCampo = std::move(mostra); }

    // An item's kind; 0 for an unknown item.
    int RetornaTipoFuncao(int codigo) const;
    // Every item in name order; with soDosTipos only those of the kinds given.
    QVector<Item> Itens(bool soDosTipos, const QSet<int> &tipos) const;
    // The items of the kinds given that the person does not hold yet, in name order.
    QVector<Item> ItensNaoPossuidos(int codParticipante, const QSet<int> &tipos) const;
    bool PossuiItem(int codParticipante, int codFuncao) const;
    // At least one kind is ticked; otherwise the user is told.
    bool TemTipos(const QSet<int> &tipos) const;
    // Gives the person one item, refused when the person holds it already;
    // false when nothing was written (the user was told why).
    bool AssociaItem(int codParticipante, int codFuncao);
    // Gives the person the items not held yet, in one transaction. Returns
    // how many were given, -1 after an error (rolled back, the user told).
    int IncluiItensDoParticipante(int codParticipante, const QList<int> &codigos);
    // A new item from the qualification dialog, in one transaction; its code
    // lands in codigo. The user was told why when it fails.
    Falha IncluiFuncao(const QString &nome, int tipo, int &codigo);
    // Whether another item has the name (the row itself excluded).
    bool NomeExiste(const QString &nome, int exceto) const;

    // What forbids the deletion of an item, in the order they are tested.
    static QVector<EntityRules::Dependente> RecusasDeExclusao();
    // What forbids taking an item away from a person, in order; true when
    // one refused (the user was told why).
    bool RecusaRemocao(int codParticipante, int codFuncao) const;

private:
    TSessao &m_sessao;
    std::unique_ptr<JetDataset> m_cdsFuncoes;
    std::unique_ptr<JetDatasetRecord> m_registro;
    std::function<void(const QString &)> m_mostraCampo;
};
