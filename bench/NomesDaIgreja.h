/*
 * Draws random full names for benchmark data from two fixed lists, advancing the caller's
 * generator by four draws per name, so the caller's seed decides the sequence.
 */
#pragma once

// Names as a church's list has them: most with an accent or a cedilla
// somewhere, many sharing their first name.

#include <QRandomGenerator>
#include <QString>

#include <iterator>

inline QString NomeDaIgreja(QRandomGenerator &g)
{
    static const char *primeiros[] = {"José", "João", "Maria", "Ana", "Antônio", "Francisco", "Luís", "Márcia",
                                      "Conceição", "Sebastião", "Lúcia", "Fábio", "Inês", "Vitória", "Cecília",
                                      "Érica", "Ângela", "Paulo", "Pedro", "Carlos", "Raimundo", "Adriana",
                                      "Juliana", "Marcos", "Simão", "Débora", "Tânia", "Caio", "Bia", "Zélia"};
    static const char *sobrenomes[] = {"da Silva", "dos Santos", "Conceição", "Gonçalves", "Araújo", "Simões",
                                       "Magalhães", "Brandão", "Assunção", "Lopes", "Pereira", "Ribeiro", "Gomes",
                                       "Mendonça", "Andrade", "Gusmão", "Oliveira", "Sousa", "Lima", "Falcão",
                                       "Nóbrega", "Patrício", "Cardoso", "Rocha", "Guimarães", "Fonseca"};
    // Takes the list by reference to keep its array type, which std::size needs; bounded(n) yields
    // 0 to n-1, so the index stays inside the list.
    auto de = [&g](const auto &lista) {
        return QString::fromUtf8(lista[g.bounded(int(std::size(lista)))]);
    };
    // Two first names and two surnames, drawn independently: 30 * 30 * 26 * 26 = 608,400
    // combinations, and a word may repeat within one name.
    return de(primeiros) + QLatin1Char(' ') + de(primeiros) + QLatin1Char(' ') + de(sobrenomes) + QLatin1Char(' ')
           + de(sobrenomes);
}
