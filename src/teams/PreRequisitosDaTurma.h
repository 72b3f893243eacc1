#pragma once

#include "teams/MensagensDaTurma.h"

#include <QString>
#include <QVector>

#include <optional>

class JetConnection;
class MessageService;

// The courses a person must have completed before joining a class group
// ("Ter concluído os seguintes treinamentos (ou classes)"): each course once.
class PreRequisitosDaTurma
{
public:
    struct Curso
    {
        int codigo = 0;
        QString nome;
    };

    PreRequisitosDaTurma(JetConnection &db, MessageService &messages);

    // The class group's prerequisite courses, by name.
    QVector<Curso> Lista(int turma) const;
    // Every course (team type "A"), by name, for the "Classe" box.
    QVector<Curso> Cursos() const;
    // Adds the course (no `original`) or puts it in place of `original`;
    // false when the course is already listed (the user told).
    bool Grava(int turma, const QString &nomeTurma, const Curso &curso, std::optional<int> original = std::nullopt);
    bool Exclui(int turma, int curso);

private:
    QVector<Curso> cursos(const QString &sql, const QVariantMap &params) const;

    JetConnection &m_db;
    MensagensDaTurma m_mensagens;
};
