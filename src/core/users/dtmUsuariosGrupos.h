#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QVariantMap>
#include <QVector>

#include <functional>

class JetConnection;
class TSessao;
class MessageService;
class QStandardItem;
class QStandardItemModel;
class SecurityTreeItem;

// Groups and users of the access control: their records, the guards that
// refuse a change, the stamps written, and the tree of groups and users that
// the users-and-groups window shows (kept in step with the records here).
class TdmUsuariosGrupos : public QObject
{
    Q_OBJECT

public:
    enum class Estado { Navegando, Inserindo, Alterando };
    // The field a refused save points the user to.
    enum class Campo { NomeGrupo, UserName, Participante };

    struct Grupo
    {
        int Codigo = -9999;
        QString Nome;
        QString Descricao;
    };

    struct Usuario
    {
        int CodParticipante = -9999;
        QString NomePartic;  // the person's name
        QString UserName;
        QString SMTP;
        QString EMail;
        QString Login;
        QString NomeOrigem;
        QString Autentica = QStringLiteral("N");
        QString Bloqueado = QStringLiteral("N");
        QString UserNameCriador;
        QDateTime DataCriacao;
    };

    struct Pessoa
    {
        int Codigo = 0;
        QString Nome;
    };

    static constexpr const char *kPermissaoCadastro = "Segurança - Cadastrar grupos/usuários/permissões";

    explicit TdmUsuariosGrupos(TSessao &sessao, QObject *parent = nullptr);
    ~TdmUsuariosGrupos() override;

    JetConnection &db() const { return m_db; }
    MessageService &messages() const { return m_messages; }
    TSessao &sessao() const { return m_sessao; }
    // Runs the writes in one transaction; a database error (another station
    // keeping the database busy too) rolls them back, is shown to the user
    // and gives false.
    bool emTransacao(const std::function<void()> &escrita);

    // The tree: two roots, children built on first expansion.
    QStandardItemModel *Arvore() const { return m_arvore; }
    QStandardItem *RaizGrupos() const;
    QStandardItem *RaizUsuarios() const;
    void CriaNosGrupos();
    void CriaNosUsuarios();
    QStandardItem *NoSelecionado() const { return m_selecionado; }
    quint8 TipoNoSelecionado() const;
    int CodigoNoSelecionado() const;
    // The selection moves only while nothing is under way; false when refused.
    bool SelecionaNo(QStandardItem *item);

    // 0 nothing under way, 1 inserting, 3 changing, 4 deleting.
    quint8 FormStatus() const { return m_formStatus; }
    void SetFormStatus(quint8 status) { m_formStatus = status; }
    // The window's editing state: 0, 2 inserting, 3 changing, 9 members, 10 permissions.
    quint8 StatusFormSeguranca() const { return m_statusForm; }
    void SetStatusFormSeguranca(quint8 status);
    Estado EstadoGrupos() const { return m_estadoGrupos; }
    Estado EstadoUsuarios() const { return m_estadoUsuarios; }

    // Records.
    QVector<Grupo> Grupos() const;
    QVector<Usuario> Usuarios() const;
    QVector<Pessoa> Participantes() const;
    QVector<Pessoa> ParticipantesSemUsuario() const;
    // The person of the user shown, alone (none when she is no physical person).
    QVector<Pessoa> ParticipanteDoUsuario() const;
    // The record of the selected node (a new one while inserting).
    Grupo GrupoAtual() const { return m_grupo; }
    Usuario UsuarioAtual() const { return m_usuario; }
    static QString DescResumida(const QString &descricao);

    bool NovoGrupo();
    bool AlteraGrupo();
    bool SalvaGrupo(const Grupo &grupo);
    void CancelaGrupo();
    bool ExcluiGrupo();

    bool NovoUsuario();
    bool AlteraUsuario();
    bool SalvaUsuario(const Usuario &usuario);
    void CancelaUsuario();
    bool ExcluiUsuario();

    // The password change and the audit have permissions of their own.
    bool PodeAlterarSenha();
    bool PodeAuditar();

    // True when the selected user has stamped rows that carry his code or name:
    // his person and user name may then no longer change.
    bool JaPossuiRegistrosNoLog() const;
    int RetornaMaxCodUsuario() const;
    bool PossuiFilhos(const QString &sql, const QVariantMap &params = {}) const;

signals:
    void selecaoAlterada();
    void estadoAlterado();
    void campoInvalido(TdmUsuariosGrupos::Campo campo);

private:
    void criaNoProvisorio(QStandardItem *raiz, const QString &caption, quint8 tipo);
    void CancelaInclusaoNo();
    void terminaEdicao(Estado &estado);
    void carregaGrupoSelecionado();
    void carregaUsuarioSelecionado();
    bool campoStrVazio(const QString &label, const QString &valor, Campo campo);
    bool nomeJaExiste(const QString &tabela, const QString &campo, const QString &campoChave,
                      const QVariant &valor, const QVariant &chave, const QString &caption,
                      bool inserindo, Campo foco);
    void AtualizaObjetoDoGrupo(const Grupo &grupo);
    void AtualizaObjetoDoNoUsuario(const Usuario &usuario);
    void criaPlaceholders(int codGrupo, const QDateTime &agora);
    bool usuarioRecusaExclusao() const;
    bool existe(const QString &tabela, const QString &coluna, const QVariant &valor) const;
    void setEstado(Estado &estado, Estado novo);
    // Back to browsing after a save.
    void concluiGravacao(Estado &estado);

    TSessao &m_sessao;
    JetConnection &m_db;
    MessageService &m_messages;
    QStandardItemModel *m_arvore;
    QStandardItem *m_selecionado = nullptr;
    quint8 m_formStatus = 0;
    quint8 m_statusForm = 0;
    Estado m_estadoGrupos = Estado::Navegando;
    Estado m_estadoUsuarios = Estado::Navegando;
    Grupo m_grupo;
    Usuario m_usuario;
};
