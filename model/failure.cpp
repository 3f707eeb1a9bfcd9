/*
 * Throws result codes as a private type, and turns whatever exception is being handled back into a
 * code by rethrowing it.
 */
#include "model/failure.h"

#include <new>

namespace pq {
namespace {

struct Failure {
    PqResult code;
};

}  // namespace

void Fail(PqResult code) { throw Failure{code}; }

PqResult CodeOfCurrentException() noexcept {
    try {
        throw;
    } catch (const Failure& failure) {
        return failure.code;
    } catch (const std::bad_alloc&) {
        return kPqErrOutOfMemory;
    } catch (...) {
        return kPqErrCallbackThrew;
    }
}

}  // namespace pq
