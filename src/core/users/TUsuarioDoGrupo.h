#pragma once

#include <QDateTime>
#include <QString>

// One entry of a group's member check list.
struct TUsuarioDoGrupo
{
    bool PertenceOld = false;
    bool PertenceNew = false;
    int CodGrupo = -9999;
    int CodUsuario = 0;
    QDateTime DataCriacao;
    int Codigo = -9999;  // GruposXUsuarios.Codigo of the active membership
    QString Nome;        // the caption: the person's name

    bool Alterado() const { return PertenceNew != PertenceOld; }
};
