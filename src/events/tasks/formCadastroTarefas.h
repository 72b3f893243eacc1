#pragma once

#include <QHash>
#include <QWidget>

#include <functional>

class QAction;
class QCheckBox;
class QComboBox;
class CaixaData;
class FiltragemDeTarefas;
class QLineEdit;
class QPlainTextEdit;
class QSpinBox;
class QTabWidget;
class QTableWidget;
class RecordStateProtocol;
class TdmProjetos;
class TSessao;

// The task editor: the list "Tarefas Cadastradas", the detail of the task
// opened and its comments, with the tool bar of the task actions. Embedded in
// the event page it lists the event's tasks and offers "Importar" (the event
// type's standard tasks); on its own it lists the user's tasks. Each box is
// editable only for who may change its field: the manager the task's plan,
// the executor its progress and his comment.
class TfrmCadastroTarefas : public QWidget
{
    Q_OBJECT

public:
    TfrmCadastroTarefas(TdmProjetos &dm, RecordStateProtocol *estado, bool embutido, QWidget *parent = nullptr);

    // The event shown by the event page (0: none yet, as for a new event) and its type.
    void MostraEvento(int codEvento, int codTipoEvento);
    // The tasks of a project (the projects editor's window of them).
    void MostraProjeto(int codProjeto);
    // The user's own tasks (the editor on its own).
    void MostraDoUsuario();
    // Back to "Tarefas Cadastradas", the detail hidden (refused while editing).
    void MostraLista();
    // Opens the task of a row of the list, as a double click does.
    void AbreLinha(int linha);

    // The editor in a modal window of its own, with a task list of its own;
    // `carrega` picks the tasks it lists.
    static void MostraEmJanela(TSessao &sessao, RecordStateProtocol *estado, const QString &titulo, QWidget *parent,
                               const std::function<void(TfrmCadastroTarefas &)> &carrega);

    QTabWidget *Abas() const { return m_abas; }
    QTableWidget *Grade() const { return m_grade; }
    QAction *actIncluiTarefa() const { return m_inclui; }
    QAction *actAlteraTarefa() const { return m_altera; }
    QAction *actExcluiTarefa() const { return m_exclui; }
    QAction *actSalvaTarefa() const { return m_salva; }
    QAction *actCancelaTarefa() const { return m_cancela; }
    QAction *actTarefaImportar() const { return m_importa; }
    QAction *actFiltraTarefa() const { return m_filtra; }
    // "Filtra" chooses its conditions there; without one it is not offered.
    void SetFiltragem(FiltragemDeTarefas *filtragem);
    QWidget *Campo(const QString &campo) const { return m_widgets.value(campo); }

private:
    QWidget *criaLista();
    QWidget *criaDetalhe();
    QWidget *criaComentarios();
    void mostraDoPai(const QString &tipo, int codigo);
    QAction *acao(const char *nome, const QString &texto, const QString &hint, void (TfrmCadastroTarefas::*slot)());
    QLineEdit *texto(const QString &nome, const QString &campo);
    QComboBox *lista(const QString &nome, const QString &campo);
    QComboBox *pessoa(const QString &nome, const QString &campo);
    QComboBox *liga(QComboBox *c, const QString &nome, const QString &campo);
    CaixaData *data(const QString &nome, const QString &campo);
    QPlainTextEdit *memo(const QString &nome, const QString &campo);
    void carregaListas();
    void mostra();
    void mostraGrade();
    void mostraCampos();
    void habilita();
    void informaEstado();
    void mostraDetalhe(bool visivel);
    void trocouDeAba(int aba);
    void focaCampo(const QString &campo);

    void nova();
    void altera();
    void exclui();
    void salva();
    void cancela();
    void importa();
    void filtra();

    TdmProjetos &m_dm;
    RecordStateProtocol *m_estado;
    bool m_embutido;
    int m_codEvento = 0, m_codTipoEvento = 0;
    bool m_carregando = false;
    int m_abaAnterior = 0;
    QTabWidget *m_abas = nullptr;
    QTableWidget *m_grade = nullptr;
    QAction *m_inclui = nullptr, *m_altera = nullptr, *m_exclui = nullptr, *m_salva = nullptr, *m_cancela = nullptr,
            *m_importa = nullptr, *m_filtra = nullptr;
    FiltragemDeTarefas *m_filtragem = nullptr;
    QSpinBox *m_percentual = nullptr;
    QCheckBox *m_lida = nullptr;
    QHash<QString, QWidget *> m_widgets; // each field's box
};
