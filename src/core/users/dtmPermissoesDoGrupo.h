#pragma once

#include "core/users/TPermissaoDoGrupo.h"
#include "core/users/TUsuarioDoGrupo.h"

#include <QDateTime>
#include <QHash>
#include <QObject>
#include <QVector>

#include <functional>

class TdmUsuariosGrupos;

// The two check lists of a group: its permissions and its members. Each is
// edited in a mode of its own; saving turns the changed marks into grants
// and memberships, created with a stamp and retired with a stamp, never deleted.
class TdmPermissoesDoGrupo : public QObject
{
    Q_OBJECT

public:
    struct Equipe
    {
        int Codigo = 0;
        QString Nome;
    };

    static constexpr int kOutrasEquipes = -9998;
    static constexpr int kNenhum = -9999;
    static constexpr quint8 kEditandoUsuarios = 9;
    static constexpr quint8 kEditandoPermissoes = 10;

    explicit TdmPermissoesDoGrupo(TdmUsuariosGrupos &usuariosGrupos, QObject *parent = nullptr);

    void CarregaPermissoes(int codGrupo);
    void CarregaUsuarios(int codGrupo);
    const QVector<TPermissaoDoGrupo> &Permissoes() const { return m_permissoes; }
    const QVector<TUsuarioDoGrupo> &Usuarios() const { return m_usuarios; }
    // Every team and the entry "Outras Equipes", by name.
    QVector<Equipe> EquipesIncluindoOutras() const;

    bool EditandoPermissoes() const;
    bool EditandoUsuarios() const;

    bool AlteraPermissoes();
    bool GravaPermissoes();
    void CancelaPermissoes();
    bool AlteraUsuarios();
    bool GravaUsuarios();
    void CancelaUsuarios();

    // A mark outside editing is refused (false): the box returns to its state.
    bool MarcaPermissao(int index, bool marcada);
    bool MarcaUsuario(int index, bool marcado);
    void DefineEquipe(int index, int codEquipe);
    void MarcaTodas(bool marcar);
    void MarcaArea(const QString &area, bool marcar);
    // The text of a caption before its first " -"; empty when there is none.
    static QString AreaDe(const QString &caption);
    // True when the item is granted from a team; reports a grant whose
    // permission the catalogue no longer offers.
    bool SelecionaPermissao(int index);
    // The first checked item granted from a team with no team picked; -1 none.
    int ItemSemEquipe() const;

signals:
    void permissoesAlteradas();
    void usuariosAlterados();
    void itemSemEquipe(int index);

private:
    bool sairDaEdicao(quint8 modo);
    void gravaPermissao(const TPermissaoDoGrupo &item, const QDateTime &agora);
    void incluiPermissaoNoGrupo(const TPermissaoDoGrupo &item, const QDateTime &agora);
    void gravaUsuario(const TUsuarioDoGrupo &item);
    bool naoEncontrada(const TPermissaoDoGrupo &item) const;

    TdmUsuariosGrupos &m_ug;
    int m_codGrupo = kNenhum;
    QVector<TPermissaoDoGrupo> m_permissoes;
    QVector<TUsuarioDoGrupo> m_usuarios;
    QHash<int, QString> m_catalogo;  // enabled permission -> its APartirDe
};
