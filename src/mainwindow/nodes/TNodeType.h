#pragma once

#include <QtGlobal>

// The kinds of the navigation trees' nodes. The kind decides how a node is
// expanded, which page or list it shows, which context menu it offers and
// whether F5 refreshes it. Codes not listed are not used; kinds 21 to 24 are
// those of the users-and-groups window.
namespace NodeKind {

enum TNodeType : quint8 {
    ntMusicas = 0,
    ntMusicasEncontradas = 1,
    ntLeitura = 11,
    ntLeiturasDoTema = 12,
    ntAlunosMatriculados = 13,
    ntLideranca = 14,
    ntVisitantes = 15,
    ntFamilia = 16,
    ntFamiliar = 17,
    ntTemas = 18,
    ntPessoas = 19,
    ntEquipes = 20,
    ntGrupos = 21,
    ntGrupo = 22,
    ntUsuarios = 23,
    ntUsuario = 24,
    ntQualificacao = 25,
    ntPalavrasChave = 32,
    ntAgenda = 33,  // a year, month or day group of the agenda (its code: 2026, 202603, 20260315)
    ntEventos = 34,
    ntTiposEvento = 35,
    ntHarmonias = 36,
    ntLetras = 37,
    ntPartituras = 41,
    ntArqsMIDI = 42,
    ntArqsAudio = 43,
    ntTiposRecursoTecnico = 44,
    ntRecursosTecnicos = 45,  // reserved: no node of this kind is created
    ntHinarios = 46,
    ntParticipantesDaMusica = 47,
    ntEquipesDaMusica = 48,
    ntEquipeNaMusica = 49,
    ntMusica = 51,
    ntMusicaEmPotencial = 52,
    ntTema = 55,
    ntParticipante = 56,
    ntEquipe = 57,
    ntFuncao = 58,
    ntPalavraChave = 59,
    ntProgramacao = 60,
    ntEvento = 61,
    ntTipoEvento = 62,
    ntHarmonia = 63,
    ntLetra = 64,
    ntPartitura = 65,
    ntSubeventos = 66,
    ntArqMIDI = 67,
    ntArqAudio = 68,
    ntTipoRecursoTecnico = 69,
    ntRecursoTecnico = 70,
    ntHinario = 71,
    ntParticipanteXFuncaoNaMusica = 72,
    ntRecursoReservado = 73,
    ntParticipanteXFuncao = 74,
    ntParticipanteXFuncaoNoEvento = 75,
    ntParticipantesDoEvento = 76,
    ntMusicasDoEvento = 77,
    ntEquipesDoEvento = 78,
    ntRecursosDoEvento = 79,
    ntGrupoFuncional = 80,
};

// The code of nodes that stand for no record: collective nodes, themes,
// keywords and the provisional node of a record being inserted.
constexpr int kCodigoNenhum = -9999;

} // namespace NodeKind
