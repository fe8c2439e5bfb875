#pragma once

namespace corvane {

void registerSkillTypes();

}  // namespace corvane
