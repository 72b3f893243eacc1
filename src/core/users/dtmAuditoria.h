#pragma once

#include <QDate>
#include <QDateTime>
#include <QObject>
#include <QVector>

class JetConnection;

// The access audit: the creation and retirement stamps of users,
// memberships and grants read as a list of who did what, and when.
class TdmAuditoria : public QObject
{
    Q_OBJECT

public:
    struct Linha
    {
        int CodParticipante = 0;  // the user who acted; 0 when no user carries the stamp
        QString UserName;
        QDateTime Data;
        QString Acao;
        QString NomeParticipante;
    };

    struct Usuario
    {
        int CodParticipante = 0;
        QString UserName;
        QString Nome;
        QString UserName_Nome() const { return UserName + QStringLiteral(" - ") + Nome; }
    };

    explicit TdmAuditoria(JetConnection &db, QObject *parent = nullptr);

    // Kinds: "CriacaoUsuario", "UsuarioGrupo", "PermissaoConcedidaGrupo",
    // "PermissaoRevogadaGrupo". A period of whole days, both ends included;
    // invalid dates mean no period; a user code of 0 means every user.
    const QVector<Linha> &ConsultarAuditoria(const QString &tipo, int codUsuario, const QDate &dataInicial,
                                             const QDate &dataFinal);
    const QVector<Linha> &MConsulta() const { return m_consulta; }
    const QVector<Usuario> &LkpUsuarios() const { return m_usuarios; }
    void AtualizaLkpUsuarios();
    static void AddWhere(QString &where, const QString &condicao);

private:
    JetConnection &m_db;
    QVector<Linha> m_consulta;
    QVector<Usuario> m_usuarios;
};
