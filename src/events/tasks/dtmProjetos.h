#pragma once

#include "core/db/JetRecordset.h"
#include "core/frames/ItemDeLista.h"
#include "core/interfaces/FiltragemDeTarefas.h"

#include <QDate>
#include <QObject>
#include <QString>
#include <QVariantMap>
#include <QVector>

#include <optional>

class TSessao;

// The tasks data module: the list of tasks of an event or of the logged
// user, the record of the task being opened, added or changed with the
// rights of its manager and its executor, the save checks, the deletion, and
// the import of an event type's standard tasks into an event. It knows no
// window: the task editor binds its boxes to the fields and is told which box
// a refused save concerns.
class TdmProjetos : public QObject
{
    Q_OBJECT

public:
    static constexpr int kSemPai = -9999;

    using Item = ItemDeLista;

    // Which detail a task opens with: the manager's, the executor's, both
    // (one person is both) or none (the user is neither).
    enum class Visao { Nenhuma, Gestor, Executor, Ambos };

    explicit TdmProjetos(TSessao &sessao, QObject *parent = nullptr);

    // The parent of the tasks listed and of new ones: an event ("E"), a
    // project ("P") or nobody ("N", code -9999: the user's own tasks).
    void SetCodEntPai(int codigo) { m_codEntPai = codigo; }
    void SetTipoEntPai(const QString &tipo) { m_tipoEntPai = tipo; }
    int CodEntPai() const { return m_codEntPai; }
    const QString &TipoEntPai() const { return m_tipoEntPai; }
    // The tasks of the event or project, or the user's (manager or executor) without either.
    void LeTarefas();
    // The task filter's conditions narrow the list on top of its parent's
    // until the list is given a parent again.
    void FiltraTarefas(const CondicoesDeTarefas &condicoes);
    void LimpaFiltro() { m_filtro = {}; }
    // The list's order, by the column of the grid (name, status, planned
    // start and end, priority by its code, type).
    void SetOrdem(int coluna);
    const JetRecordset &Tarefas() const { return m_lista; }
    int Linha() const { return m_linha; }
    void SetLinha(int linha);

    // The task of the current row, loaded; an executor opening it marks it read.
    Visao Abre();
    void Nova();
    bool Altera();
    bool Editando() const { return m_estado != Estado::Navegando; }
    bool Incluindo() const { return m_estado == Estado::Incluindo; }
    QVariant Campo(const QString &nome) const { return m_tarefa.value(nome); }
    // A type chosen names the task after it; a status chosen sets the
    // percentage and the actual dates.
    void SetCampo(const QString &nome, const QVariant &valor);
    // Whether the user may change this field of the task being edited.
    bool PodeAlterar(const QString &campo) const;
    bool EhGestor() const;
    bool EhExecutor() const;
    // The code saved; empty when a check refused the save (the task stays in
    // edit), the write failed (the user was told why), or another station
    // changed the same fields or deleted the task meanwhile (the user is
    // told, and the task is shown as stored).
    std::optional<int> Grava();
    void Cancela();
    bool Exclui();
    // A date box holds text that is no date: the user is told, the box brought forward.
    void DataInvalida(const QString &campo);

    bool JaExisteTarefaNoEvento(int codEvento, int codTipoTarefa);
    // One task per standard task type of the event type that the event
    // lacks, all in one transaction: run twice, it adds nothing the second
    // time. The number of tasks made; empty when the import failed (nothing
    // of it is kept and the user was told).
    std::optional<int> ImportaTarefas(int codEvento, int codTipoEvento);

    // The lookups of the editor.
    QVector<Item> TiposTarefa() const;
    QVector<Item> Pessoas() const;
    // The name of one person (empty when there is none of the code).
    QString NomeDaPessoa(int codigo) const;

signals:
    // The list or the record or its state changed: the editor shows them again.
    void mudou();
    // A save stopped on a box ("Nome", "TipoTarefa", "FimPrevisto").
    void focaCampo(const QString &campo);

private:
    enum class Estado { Navegando, Incluindo, Alterando };

    QVector<Item> lista(const QString &sql) const;
    bool recusa(const QString &texto, const QString &campo);
    bool verifica();
    QVariantMap alterados() const;
    bool alterou(const QStringList &campos) const;
    void carimba(QVariantMap &campos) const;
    void preparaParaGravar(QVariantMap &campos) const;
    bool escreve();
    void vaiPara(int codigo);
    void marcaLida();
    QVariantMap leTarefa(int codigo) const;

    TSessao &m_sessao;
    int m_codEntPai = kSemPai;
    QString m_tipoEntPai = QStringLiteral("N");
    QString m_ordem;
    CondicoesDeTarefas m_filtro;
    JetRecordset m_lista;
    int m_linha = -1;
    QVariantMap m_tarefa;
    // The task as it was when its change began.
    QVariantMap m_gravada;
    Estado m_estado = Estado::Navegando;
};
