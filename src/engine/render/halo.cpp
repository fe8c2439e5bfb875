/*
 * Queues a round glow at the object's position, with its radius scaled by the object.
 */
#include "engine/render/halo.h"

#include "engine/render/render_queue.h"
#include "engine/scene/describe.h"

namespace corvane {

void Halo::describe(Type<Halo>& type) { DESCRIBE_FIELDS(type, color, radius); }

void Halo::submit(RenderQueue& queue) { queue.addHalo(object().position(), worldRadius(), color); }

}  // namespace corvane
