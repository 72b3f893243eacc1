#pragma once

#include <QDateTime>
#include <QString>

// One entry of a group's permission check list: the mark and team as
// loaded and as edited, so that a save writes only what changed.
struct TPermissaoDoGrupo
{
    bool PermiteNew = false;
    bool PermiteOld = false;
    int Codigo = -9999;        // GruposXPermissoes.Codigo of the active grant
    int APartirDeNew = -9999;  // team picked; -9999 none
    int APartirDeOld = -9999;
    int CodGrupo = -9999;
    QString Nome;              // the permission's name, also the caption
    QDateTime DataCriacao;
    int CodPermissao = 0;
    QString TipoHierarquia;    // "E" for a permission granted from a team

    bool Hierarquica() const { return !TipoHierarquia.isEmpty(); }
    bool Alterada() const { return PermiteNew != PermiteOld || APartirDeNew != APartirDeOld; }
};
