#pragma once

#include "events/tasks/TarefasDoTipoEvento.h"

#include <QWidget>

#include <functional>

class QAction;
class QCheckBox;
class QComboBox;
class QListWidget;
class TSessao;

// The "Lista de Tarefas" tab of the event-type page: the standard task types
// of the type, added, changed and removed with their own tool bar; "Filtra"
// limits the types offered to one task group.
class TfraTarefasTipoEvento : public QWidget
{
    Q_OBJECT

public:
    // Asks for one entry (title, statement of Codigo and Nome); -9999 for none.
    using Escolhe = std::function<int(const QString &titulo, const QString &sql)>;

    TfraTarefasTipoEvento(TSessao &sessao, Escolhe escolhe, QWidget *parent = nullptr);

    // The type shown by the page (0: a new type, not saved yet).
    void Mostra(int codTipoEvento);

    QListWidget *Lista() const { return m_lista; }
    QComboBox *dblcTarefa() const { return m_tarefa; }
    QCheckBox *chkFiltra() const { return m_filtra; }
    QAction *actNovo() const { return m_novo; }
    QAction *actAltera() const { return m_altera; }
    QAction *actExclui() const { return m_exclui; }
    QAction *actSalva() const { return m_salva; }
    QAction *actCancela() const { return m_cancela; }

private:
    enum class Estado { Navegando, Incluindo, Alterando };

    QAction *acao(const QString &nome, const QString &texto, void (TfraTarefasTipoEvento::*slot)());
    void carregaTipos(int codGrupo);
    void filtra(bool marcado);
    void recarrega(int codTipoTarefa);
    void setEstado(Estado estado);
    int atual() const;
    void novo();
    void altera();
    void exclui();
    void salva();
    void cancela();

    TSessao &m_sessao;
    TarefasDoTipoEvento m_ligacoes;
    Escolhe m_escolhe;
    int m_codTipoEvento = 0;
    QVector<TarefasDoTipoEvento::Ligacao> m_itens;
    Estado m_estado = Estado::Navegando;
    QListWidget *m_lista;
    QComboBox *m_tarefa;
    QCheckBox *m_filtra;
    QAction *m_novo, *m_altera, *m_exclui, *m_salva, *m_cancela;
};
