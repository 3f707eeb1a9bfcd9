// Sequences of PqGi calls with living handles, some of them from inside a trace's callback.
#include <algorithm>
#include <cstring>
#include <functional>

#include "fuzz/fuzz.h"
#include "pq/ref_map.h"

namespace {

using namespace fuzz;

// Valid indices run from 0 to 2, which is the range Observed() reads. Table() also draws -1, so
// calls meet an index below it.
constexpr std::int16_t kTables = 3;
// Once the list holds this many handles, Build() only deletes. Deleting leaves the handle in
// m_art, so the count falls again only through Destroy().
constexpr std::size_t kMostArt = 24;

// Turns the input bytes into a run of steps on one set of documents, layers and tables. A trace
// step hands `this` to Callback(), which may run a further step while the trace is still going on.
// The rule behind the checks is that a failed call leaves no visible change.
class Sibling {
public:
    Sibling(const std::uint8_t* data, std::size_t size) : m_input(data, size) {}

    void Run() {
        // A document, a layer and a table come first, so that the earliest steps already have
        // something to work on.
        PqGiCreateDocument(0, &m_short);
        PqGiCreateLayer(kPqLayerFront, nullptr, &m_art.emplace_back());
        PqGiCreateRefMapTable(&m_short);
        PqGiSetRefMapIndex(0);
        PqGiSetRefMapTileIndex(0);
        while (m_input.remaining_bytes() > 0) Step();
        // Documents and tables belong to the process, not to this object, and the next input runs
        // in the same process. Dropping them lets it start afresh.
        PqGiDeleteRefMapTable();
        PqGiDeleteAllDocuments();
    }

private:
    using Call = std::function<PqResult()>;

    void Step() {
        // Kept to show that a step leaves the chain of exception frames as it found it, even when
        // a call failed or a callback threw.
        const ExceptionInfo* const frame = g_ExceptionContext.innermost;
        // Outside a trace, 0 destroys, 1 and 2 trace, 3 to 6 build, 7 to 11 edit, and 12 to 15
        // work on tables. Inside one, 0 to 2 fall through to Build(), so a trace can neither nest
        // nor lose its layers to Destroy().
        const int choice = m_input.ConsumeIntegralInRange(0, 15);
        if (choice == 0 && !m_tracing) {
            Destroy();
        } else if (choice <= 2 && !m_tracing) {
            m_tracing = true;
            Trace();
            m_tracing = false;
        } else {
            // Taken before the call, because only a failed call is compared. Traces are left out,
            // as their callbacks may rightly change things before the trace fails.
            const std::string before = Observed();
            const PqResult code = choice <= 6 ? Build() : choice <= 11 ? Edit() : EditTables();
            MUST_HOLD(code == kPqSuccess || Observed() == before);
        }
        MUST_HOLD(g_ExceptionContext.innermost == frame);
    }

    std::int16_t Small() { return m_input.ConsumeIntegralInRange<std::int16_t>(-1, 7); }
    std::int16_t Table() { return m_input.ConsumeIntegralInRange<std::int16_t>(-1, kTables - 1); }
    std::uint8_t Byte() { return m_input.ConsumeIntegral<std::uint8_t>(); }
    // One index past the end stands for null. With one handle, 0 gives that handle and 1 gives
    // null; an empty list can give only null.
    PqHandle Art() {
        const std::size_t index = m_input.ConsumeIntegralInRange<std::size_t>(0, m_art.size());
        return index < m_art.size() ? m_art[index] : nullptr;
    }
    // Index 7, one past the seven texts, gives null. The array is static so that the pointer
    // outlives this call.
    char* Text() {
        static char texts[][24] = {"", "T", "T1", "T2", "T10", "T01", "no short string at all"};
        const std::size_t index = m_input.ConsumeIntegralInRange<std::size_t>(0, std::size(texts));
        return index < std::size(texts) ? texts[index] : nullptr;
    }
    // Only the picked lambda runs, so the arguments drawn inside the others use up no input.
    PqResult OneOf(std::initializer_list<const Call> calls) {
        return m_input.PickValueInArray(calls)();
    }

    PqResult Build() {
        PqHandle art = Art();
        PqHandle made = nullptr;
        // This keeps the list, and with it the cost of each Observed(), bounded.
        if (m_art.size() == kMostArt) return PqGiDeleteArt(&art);
        // The division truncates towards zero, so PqGiCreateDocument gets 0 for draws from -1 to 3
        // and 1 for draws from 4 to 7.
        const PqResult code = OneOf({
            [&] { return PqGiCreateDocument(Small() / 4, &m_short); },
            [&] { return PqGiSetActiveDocument(Small()); },
            [&] { return PqGiCreateLayer(Small(), art, &made); },
            [&] { return PqGiCreateArt(Small(), Small(), art, &made); },
            [&] { return PqGiCreateArt(Small(), kPqPlaceInsideBack, art, &made); },
            [&] { return PqGiCopyArt(Small(), Small(), art, Art(), &made); },
            [&] { return PqGiCopyPath(art, Small(), Art(), &made); },
            [&] { return PqGiDeleteArt(&art); },
            [&] { return PqGiConvertCompoundToGroup(art, Art()); },
        });
        // A failed call must not hand out a handle. A successful one may leave `made` null, as
        // calls that create nothing do, hence the test before it is listed.
        MUST_HOLD(code == kPqSuccess || !made);
        if (made) m_art.push_back(made);
        return code;
    }

    PqResult Edit() {
        PqHandle art = Art();
        const PQBEZIERPOINT point = BezierPoint(m_input);
        PQCOLOR color{"", Small(), 1, {}};
        // Nothing puts the two corners in order, so the box may well be inverted.
        PQRECT rect{point.in.x, point.in.y, point.out.x, point.out.y};
        return OneOf({
            [&] { return PqGiSetBezierPoint(art, &point); },
            [&] { return PqGiSetBezierPoint(art, Small(), &point); },
            [&] { return PqGiReplaceBezierPoint(art, Small(), &point); },
            [&] { return PqGiReverseBezierPoint(art); },
            [&] { return PqGiSortBezierPoint(art, Small(), Small()); },
            [&] { return PqGiSetBezierStartInPoint(art, point.in); },
            [&] { return PqGiSetPathClosed(art, Small()); },
            [&] { return PqGiSetPathClockWise(art, Small()); },
            [&] { return PqGiSetSelect(art, Small()); },
            [&] { return PqGiSetBoundingBox(art, &rect); },
            [&] { return PqGiSetPathColor(Small(), art, &color, Text()); },
            [&] { return PqGiSetPathColorName(Small(), art, Text()); },
            [&] { return PqGiSetLayerColor(art, &color, Text()); },
            [&] { return PqGiSetLayerName(art, Text()); },
            [&] { return PqGiSetArtTag(art, Text(), Text()); },
            [&] { return PqGiSetPathAttrFlag(art, Byte()); },
            [&] { return PqGiSetPathProp(art, Small()); },
            [&] { return PqGiSetPathStartSegment(art, Small()); },
            [&] { return PqGiSetPathPatternID(art, Small()); },
            [&] { return PqGiSetPathPlotInfo(art, Small(), Text()); },
            [&] { return PqGiGetPathPlotInfo(art, m_long, m_buffer); },
            [&] { return PqGiGetArtTag(art, Text(), m_buffer); },
            [&] { return PqGiGetLayerName(art, m_buffer); },
            [&] { return PqGiGetLayerFromName(&art, Text()); },
            [&] { return PqGiGetPathColor(Small(), art, &color, &m_long); },
            [&] { return PqGiGetPathSegment(art, Small(), m_buffer); },
            [&] { return PqGiGetArtsBoundsByFlag(&rect, Byte(), Small()); },
            [&] { return PqGiGetArtsBoundsByKey(&rect, Text()); },
        });
    }

    PqResult EditTables() {
        const std::int16_t table = Table();
        // The last three calls have their result replaced by success, so Step() does not hold them
        // to the rule about unchanged state.
        return OneOf({
            [&] { return PqGiCreateRefMapTable(&m_short); },
            [&] { return PqGiDeleteSpecificRefMapTable(table); },
            [&] { return PqGiAddRefMapData(table, Text(), Byte(), Art()); },
            [&] { return PqGiSetRefMapInfo(table, Text(), Byte()); },
            [&] { return PqGiSetRefMapUserInfo(table, Text(), Small(), Text()); },
            [&] { return PqGiSetAllRefMapUserInfo(table, Small(), Text()); },
            [&] { return PqGiGetRefMapUserInfo(table, Text(), &m_long); },
            [&] { return PqGiSetRefMapTileIndex(table); },
            [&] { return PqGiRegistTileCutOrder(Text(), Small()); },
            [&] { return PqGiCheckTombo(table); },
            [&] { return PqGiChangeCutOrder(table, Text(), Small()), kPqSuccess; },
            [&] { return PqGiReverseRefMapCurOrder(table), kPqSuccess; },
            [&] { return PqGiInitializeCutOrder(), kPqSuccess; },
        });
    }

    // Of the eight cases, 1 returns an error code, 2 calls Exception(), 3 throws a foreign type, 4
    // and 5 take a nested step, and 0, 6 and 7 just succeed. Exhausted input yields 0, so the
    // trace then runs on quietly.
    static PqResult Callback(void* context, PqHandle /*art*/) {
        auto& self = *static_cast<Sibling*>(context);
        switch (self.Byte() % 8) {
        case 1: return 5;
        case 2: Exception(6); break;
        // Nothing in this class catches it, so the traced call has to stop it at its own border.
        case 3: throw 7;
        case 4:
        case 5: self.Step(); break;
        default: break;
        }
        return kPqSuccess;
    }

    void Trace() {
        const PqTraceInfoCallback withInfo = [](void* context, PqHandle art, void* info) {
            // The callback goes first, so the text is read after a nested step may have changed
            // the tables it came from. It must still be terminated and short by then.
            const PqResult code = Callback(context, art);
            MUST_HOLD(!info || std::strlen(static_cast<const char*>(info)) < sizeof m_buffer);
            return code;
        };
        const std::int16_t table = Table();
        const std::uint8_t mask = Byte();
        // The result is dropped, since a callback may make any of these traces fail on purpose.
        OneOf({
            [&] { return PqGiTracePath(Art(), mask, this, Callback); },
            [&] { return PqGiRefMapTablePathTrace(table, mask, this, Callback); },
            [&] { return PqGiRefMapTableTrace(table, mask, this, Callback, Small()); },
            [&] { return PqGiRefMapTableUniqTrace(table, this, Callback); },
            [&] { return PqGiRefMapTableTraceWithInfo(table, mask, this, withInfo, Small()); },
            [&] {
                return PqGiRefMapTableOrderTrace(table, mask, m_state, this, Callback, Small());
            },
            [&] { return PqGiRefMapTableMatchTrace(table, Text(), mask, this, Callback, Small()); },
        });
    }

    // Lists the art itself and then everything below it. This has to happen before deletion, while
    // the children can still be asked for.
    static void Gather(PqHandle art, std::vector<PqHandle>& tree) {
        tree.push_back(art);
        for (PqHandle child : Children(art)) Gather(child, tree);
    }

    /// The tables go too, because they may list what is destroyed.
    void Destroy() {
        std::vector<PqHandle> doomed;
        // A null draw means the whole active document goes; any other handle is tried as a layer.
        if (PqHandle layer = Art()) {
            Gather(layer, doomed);
            // Art that is refused here still lives, so its handles stay listed.
            if (PqGiDeleteLayer(layer) != kPqSuccess) return;
        } else {
            for (std::int16_t i = 0; PqGiGetLayer(&layer, i) == kPqSuccess; ++i) {
                Gather(layer, doomed);
            }
            PqGiDeleteActiveDocument();
        }
        // Later steps pass whatever m_art holds, so destroyed handles must leave it. `doomed` may
        // also name art that was not listed, which is harmless.
        for (PqHandle art : doomed) std::erase(m_art, art);
        PqGiDeleteRefMapTable();
    }

    /// What can be seen of the documents, the known art and the tables.
    std::string Observed() {
        std::int16_t document = 0;
        std::int16_t layers = 0;
        PqGiGetActiveDocumentIndex(&document);
        PqGiGetLayerCount(&layers);
        std::string seen = Bytes(std::vector{document, layers});
        for (PqHandle art : m_art) {
            PqHandle parent = nullptr;
            // The results below go unchecked, so each variable gets a fixed start value. Otherwise
            // a failed getter would put stray bytes into the comparison.
            PQRECT bounds{};
            std::uint8_t flags = 0;
            char names[2][32]{};
            PqArtType type = kPqPlainArt;
            PqGiGetArtType(art, &type);
            PqGiGetArtParent(art, &parent);
            // Every parent has to be known, and listed just once, or a change to it could go
            // unseen.
            MUST_HOLD(!parent || std::ranges::count(m_art, parent) == 1);
            PqGiGetArtBounds(art, &bounds);
            PqGiGetPathAttrFlag(art, &flags);
            if (type == kPqPathArt || type == kPqLayerArt) {
                PqGiGetPathColorName(kPqFillSlot, art, names[0]);
                PqGiGetPathColorName(kPqStrokeSlot, art, names[1]);
            }
            seen += Bytes(std::vector{parent}) + Bytes(Children(art)) + Bytes(BezierPoints(art)) +
                    Bytes(std::vector{bounds}) + static_cast<char>(flags) + names[0] + names[1];
        }
        for (std::int16_t table = 0; table < kTables; ++table) {
            const std::int32_t keys = PqGiGetRefMapArtCount(table);
            for (std::int16_t position = 0; position < keys; ++position) {
                char texts[2][32]{};
                PqGiGetInfoAtCutOrder(table, position, texts[0], texts[1]);
                // The separators keep pairs apart: "T1" with "" gives "T1=;", while "T" with "1"
                // gives "T=1;".
                seen.append(texts[0]).append("=").append(texts[1]).append(";");
            }
        }
        return seen;
    }

    FuzzedDataProvider m_input;
    std::vector<PqHandle> m_art;
    bool m_tracing = false;
    // Not reset between traces, so an order trace need not begin at the start state.
    std::int16_t m_state = kPqOrderStart;

    // Where results go that are not looked at
    std::int16_t m_short = 0;
    std::int32_t m_long = 0;
    // Shared by the text getters and PqGiGetPathSegment, hence the size and alignment of an arc
    // point. Its size is also the limit for the info texts in Trace().
    alignas(PQARCPOINT) char m_buffer[sizeof(PQARCPOINT)]{};
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Sibling(data, size).Run();
    return 0;
}
