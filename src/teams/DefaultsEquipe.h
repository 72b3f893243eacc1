#pragma once

#include <QDate>
#include <QString>
#include <QVariantMap>

#include <optional>

// The values a new team starts with, by where it is created: a supplier
// group in the suppliers tree, a class group under a course, or a plain team
// anywhere else in the organisation chart; and the prerequisite flags every
// team gets on its first save.
class DefaultsEquipe
{
public:
    // The course's subject, objective and programme, captured by the new
    // class group action to be copied into the group.
    struct AtributosCurso
    {
        QString assunto, objetivo, programa;
    };

    struct Contexto
    {
        bool fornecedores = false;  // the suppliers tree
        int codPai = 0;             // the code of the parent node's team
        QString tipoPai;            // the parent team's type
        std::optional<AtributosCurso> curso;
    };

    struct Valores
    {
        QVariantMap campos;
        bool turma = false;  // the page is shaped for a class group
    };

    static Valores Novos(const Contexto &contexto, const QDate &hoje);
    static QVariantMap PreRequisitos();
};
