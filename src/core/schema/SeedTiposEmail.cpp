/*
 * Holds the wording of the message types a new database starts with and turns it into INSERT
 * statements for TipoEmail. Tipos() keeps the list and Statements() walks it, so a type added to
 * the list also reaches the database rows. The marks in angle brackets, such as <NomeDoEvento>,
 * are stored exactly as written; nothing here fills them in.
 */
#include "core/schema/SeedTiposEmail.h"

#include "core/schema/SeedInsert.h"

#include <QStringList>

const QVector<SeedTiposEmail::Tipo> &SeedTiposEmail::Tipos()
{
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid for callers that hold it.
    static const QVector<Tipo> tipos = {
        {QStringLiteral("Programação Musical de Evento"), QStringLiteral("Programação musical: <NomeDoEvento> - <DataDoEvento>"),
         QStringLiteral("Olá, <NomeDoDestinatario>!\n\n"
                        "Segue a programação musical do evento \"<NomeDoEvento>\" (<NomeDoTipoDeEvento>), "
                        "<DiaSemanaEvento>, <DataExtDoEvento>, às <HoraDoEvento>, em <LocalDoEvento>.\n\n"
                        "Músicas:\n<ListaDeMusicasDoEvento>\n\n"
                        "Suas funções nas músicas:\n<FuncoesDosParticipantesNasMusicasDoEvento>\n\n"
                        "Os arquivos das músicas associados a você seguem em anexo.\n\n"
                        "Um abraço,\n<NomeDoMinistroDeMusica>\n<NomeDaIgreja>")},
        {QStringLiteral("Recursos Materiais para o Evento"),
         QStringLiteral("Recursos materiais: <NomeDoEvento> - <DataDoEvento>"),
         QStringLiteral("Olá, <NomeDoDestinatario>!\n\n"
                        "Para o evento \"<NomeDoEvento>\", <DiaSemanaEvento>, <DataExtDoEvento>, às <HoraDoEvento>, "
                        "estão reservados:\n\n<RecursosTecnicosDoEvento>\n\n"
                        "Um abraço,\n<NomeDoCoordenadorDoLouvor>\n<NomeDaIgreja>")},
        {QStringLiteral("Recursos Materiais da Igreja"), QStringLiteral("Recursos materiais da <NomeDaIgreja>"),
         QStringLiteral("Olá, <NomeDoDestinatario>!\n\n"
                        "Estes são os recursos de palco e de som de que a igreja dispõe:\n\n"
                        "<TodosOsRecursosTecnicos>\n\n"
                        "Um abraço,\n<NomeDoCoordenadorDoLouvor>\n<NomeDaIgreja>")},
        {QStringLiteral("Em Branco"), QString(), QString()},
    };
    return tipos;
}

QStringList SeedTiposEmail::Statements()
{
    QStringList statements;
    // Columns and values pair up by position: nome, assunto and corpo go to Nome, Assunto and
    // Corpo, and the fixed "S" goes to Sistema. A field added to Tipo needs an entry in both
    // lists, at the same place.
    for (const Tipo &t : Tipos())
        statements << SeedInsert::Statement(QStringLiteral("TipoEmail"),
                                            {QStringLiteral("Nome"), QStringLiteral("Assunto"), QStringLiteral("Corpo"),
                                             QStringLiteral("Sistema")},
                                            {t.nome, t.assunto, t.corpo, QStringLiteral("S")});
    return statements;
}
