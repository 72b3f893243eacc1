#pragma once

#include "mainwindow/recordstate/RecordStateProtocol.h"

#include <QString>
#include <QVariantMap>
#include <QVector>

#include <functional>
#include <optional>

class TBasicNode;

// The words and rules of one entity for the record-state protocol: its node
// kind and icon, its page, its permission, and the texts of its messages.
struct EntityRules
{
    // A kind of dependant record that forbids the deletion.
    struct Dependente
    {
        QString sql;     // a count statement naming its count NumRec
        QString recusa;  // "Você não pode excluir este tema porque ..."
    };

    quint8 kind = 0;
    int icone = -1;
    QString pagina;                // the editor page of ntbPrincipal
    QString permissaoIncluir;      // "Tema - Incluir tema"
    QString legendaProvisoria;     // "Novo Tema"
    QString statusIncluindo;       // "Incluindo tema..."
    QString confirmaExclusao;      // "Confirma a exclusão do tema"
    QString alteradoPorOutro;      // "Este tema foi alterado ou excluído por outro usuário!"
    QString perguntaOutro;         // "Deseja cadastrar um novo tema?"
    std::optional<RecordStateProtocol::Insercao> insercao;
    QVector<Dependente> dependentes;
    // The values the dependants' statements are given for a node.
    std::function<QVariantMap(const TBasicNode &)> parametrosDependentes;
};
