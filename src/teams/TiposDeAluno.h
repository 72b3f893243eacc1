#pragma once

#include <QString>
#include <QVector>

// The kinds of participant of an attendance list as the user reads them: a
// class group has enrolled students, visitors and teachers; a cell has its
// members, visitors and its leader, named with the church's word for a cell
// and its article ("Líder da célula", "Membro do pequeno grupo").
class TiposDeAluno
{
public:
    struct Opcao
    {
        QString tipo;     // "M", "V", "P" or "L"
        QString legenda;  // the button's caption
    };

    TiposDeAluno(bool celula, const QString &nomeCelula, const QString &artigoDef);

    // The kind dialog's buttons, in its order: enrolled or member, visitor,
    // teacher or leader.
    QVector<Opcao> Opcoes() const;
    // The attendance grid's hint.
    QString LegendaDaGrade() const;

private:
    QString daCelula() const;

    bool m_celula;
    QString m_nomeCelula;
    QString m_artigo;
};
