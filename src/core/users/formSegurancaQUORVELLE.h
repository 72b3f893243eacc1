#pragma once

#include <QDialog>

class MessageService;
class PasswordChangeDialog;
class ProcessService;
class QAction;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QStackedWidget;
class QStatusBar;
class QTableWidget;
class QTreeView;
class TdmAuditoria;
class TdmPermissoesDoGrupo;
class TdmUsuariosGrupos;

// The access-control window: the tree of groups and users, the page of the
// selected node, and the actions that create, change and delete them.
class TfrmSegurancaQUORVELLE : public QDialog
{
    Q_OBJECT

public:
    TfrmSegurancaQUORVELLE(TdmUsuariosGrupos &dm, MessageService &messages, QWidget *parent = nullptr);
    ~TfrmSegurancaQUORVELLE() override;

    void setProcessService(ProcessService *processes) { m_processes = processes; }
    // The password change opened for the user shown.
    void setPasswordChangeDialog(PasswordChangeDialog *dialog) { m_alteraSenha = dialog; }
    TdmPermissoesDoGrupo &permissoesDoGrupo() const { return *m_permissoes; }
    TdmAuditoria &auditoria() const { return *m_auditoria; }

public slots:
    void reject() override;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void criaAcoes();
    QWidget *criaPaginaGrupos();
    QWidget *criaPaginaGrupo();
    QWidget *criaPaginaUsuarios();
    QWidget *criaPaginaUsuario();
    QWidget *criaPaginaAuditoria();
    QAction *acao(const char *nome, const QString &texto, void (TfrmSegurancaQUORVELLE::*slot)());

    void tvSegurancaChange();
    void tvSegurancaCurrentChanged();
    void tvSegurancaMouseDown(const QPoint &pos);
    void HabilitaAcoes();
    void atualizaEdicao();
    void carregaListaParticipantes();
    bool pessoaEditavel() const;
    void mostraGrupo();
    void mostraUsuario();
    void preencheGrupos();
    void preencheUsuarios();
    void preenchePermissoes();
    void preencheUsuariosDoGrupo();
    void mostraLookupEquipe();
    void status(const QString &texto);

    void actGrupoNovoClick();
    void actGrupoAlteraClick();
    void actGrupoExcluiClick();
    void actGrupoSalvaClick();
    void actGrupoCancelaClick();
    void actUsuarioNovoClick();
    void actUsuarioAlteraClick();
    void actUsuarioExcluiClick();
    void actUsuarioSalvaClick();
    void actUsuarioCancelaClick();
    void actAlteraSenhaClick();
    void actAuditoriaClick();
    void btbtnPermissoesDoGrupoClick();
    void btbtnUsuariosDoGrupoClick();
    void btbtnCancelaPermissoesClick();
    void btbtnCancelaUsuariosNoGrupoClick();
    void chklstbxPermissoesClickCheck(QListWidgetItem *item);
    void chklstbxUsuariosDoGrupoClickCheck(QListWidgetItem *item);
    void chklstbxPermissoesMouseDown(const QPoint &pos);
    void dblcAPartirDeCloseUp(int index);
    void itemSemEquipe(int index);
    void btnAuditoriaConsultarClick();

    TdmUsuariosGrupos &m_dm;
    MessageService &m_messages;
    ProcessService *m_processes = nullptr;
    PasswordChangeDialog *m_alteraSenha = nullptr;
    TdmPermissoesDoGrupo *m_permissoes;
    TdmAuditoria *m_auditoria;

    QTreeView *tvSeguranca = nullptr;
    QStackedWidget *pcSeguranca = nullptr;
    QStatusBar *StatusBar1 = nullptr;
    QWidget *tsGrupos = nullptr;
    QWidget *tsGrupo = nullptr;
    QWidget *tsUsuarios = nullptr;
    QWidget *tsUsuario = nullptr;
    QWidget *tsAuditoria = nullptr;

    QAction *actGrupoNovo = nullptr;
    QAction *actGrupoAltera = nullptr;
    QAction *actGrupoExclui = nullptr;
    QAction *actGrupoSalva = nullptr;
    QAction *actGrupoCancela = nullptr;
    QAction *actUsuarioNovo = nullptr;
    QAction *actUsuarioAltera = nullptr;
    QAction *actUsuarioExclui = nullptr;
    QAction *actUsuarioSalva = nullptr;
    QAction *actUsuarioCancela = nullptr;
    QAction *actAlteraSenha = nullptr;
    QAction *actAuditoria = nullptr;
    QAction *actSair = nullptr;

    QTableWidget *grdGrupos = nullptr;
    QLineEdit *dbeNomeGrupo = nullptr;
    QPlainTextEdit *dbmmDescGrupo = nullptr;
    QListWidget *chklstbxPermissoes = nullptr;
    QLabel *lblAPartirDe = nullptr;
    QComboBox *dblcAPartirDe = nullptr;
    QListWidget *chklstbxUsuariosDoGrupo = nullptr;
    QPushButton *btbtnPermissoesDoGrupo = nullptr;
    QPushButton *btbtnUsuariosDoGrupo = nullptr;
    QPushButton *btbtnCancelaPermissoes = nullptr;
    QPushButton *btbtnCancelaUsuariosNoGrupo = nullptr;
    QPushButton *btnMarcaTodas = nullptr;
    QPushButton *btnDesmarcaTodas = nullptr;
    QMenu *pumMarcaGrupos = nullptr;

    QTableWidget *grdUsuarios = nullptr;
    QComboBox *dblcParticipante = nullptr;
    QLineEdit *dbedtUserName = nullptr;
    QLineEdit *edtSMTP = nullptr;
    QLineEdit *edtEMail = nullptr;
    QLineEdit *edtLogin = nullptr;
    QLineEdit *edtNomeOrigem = nullptr;
    QCheckBox *chkAutentica = nullptr;
    QCheckBox *chkBloqueado = nullptr;

    QButtonGroup *rgVisualizarLog = nullptr;
    QCheckBox *chkFiltraPeriodo = nullptr;
    QDateEdit *dtpInicial = nullptr;
    QDateEdit *dtpFinal = nullptr;
    QCheckBox *chkFiltraUsuario = nullptr;
    QComboBox *dblcUsuario = nullptr;
    QTableWidget *grdAuditoria = nullptr;

    bool m_preenchendo = false;    // the lists are being filled, not clicked
    bool m_sincronizando = false;  // the tree is being moved to the module's node
};
