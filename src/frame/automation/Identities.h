// The fixed identities of the type library and of every public class and its
// default interface. Hosts bind to these values: they never change.
#pragma once

namespace vantorel::automation::identities {

// The pair of ids a public class is known by, kept as braced text, the form that QUuid reads and
// writes.
struct ClassIdentity {
    // Identifies the class itself.
    const char *clsid;
    // Identifies the default interface, whose member order is that of the class's member table.
    const char *iid;
};

// The registry parses this text with QUuid::fromString, which answers a malformed string with a
// null id and no error.
constexpr const char *TypeLibrary = "{76eca90e-b03d-4fd6-9656-39ddfd946ab3}";

// In each row the class id comes first and the interface id second. Both are plain strings, so the
// compiler accepts them swapped; keep the order when adding a class.
constexpr ClassIdentity RenderOptions{"{4af237c5-4677-449a-aaa8-744e9a55aeeb}", "{a34efa5c-29ab-4796-98d6-ee33bb9b8b9f}"};
constexpr ClassIdentity Lighting{"{1731681f-7dcb-474b-bc61-06693bb4bbfd}", "{e8943408-ab13-494f-a19a-6c8714bd6cc5}"};
constexpr ClassIdentity Light{"{d27e1b7b-9f34-49e9-9548-0041e4010dea}", "{d814ea30-d999-41cf-9980-8a75bf0e4c9c}"};
constexpr ClassIdentity MaterialsProperties{"{33e7fa36-154c-4763-a625-79b4e9d83067}", "{2164f677-2e6c-4b10-b0ba-9e81f3114c92}"};
constexpr ClassIdentity clsMaterial{"{e8f14f63-c451-49ca-92f7-c59fac797d75}", "{59df0138-ccbd-442a-b905-9cd16e7e11a4}"};
constexpr ClassIdentity clsMaterialList{"{f439f499-1aed-4e4f-9cbd-b71ee9dd8e69}", "{2e000dc9-7463-4d55-b3b2-2fcf816aae9a}"};
constexpr ClassIdentity SortedStringList{"{25fe7fe7-3e75-449b-9d75-320b5f19391e}", "{f81169aa-90ee-44e4-874a-00203156e2e1}"};
constexpr ClassIdentity LayerSelection{"{40e46840-f7fe-49ac-9e62-1912639de162}", "{0f89a6d8-b360-4c0b-b3e1-a590d7d089c3}"};
constexpr ClassIdentity ColorSelection{"{2a5d936a-d88c-41c5-859f-7e75c5c163c4}", "{bf6a99e5-cc54-4c48-8e47-bd41cd931109}"};
constexpr ClassIdentity clsCityList{"{4f59b400-5391-47eb-a4fd-4bc9b2603963}", "{93be94a6-594c-430d-8932-6ce0b73a7712}"};
constexpr ClassIdentity clsCity{"{d4c91cb7-9bd3-411f-895e-561c5101c433}", "{18dc177b-02f8-4a99-a5f2-823bf5671d57}"};

} // namespace vantorel::automation::identities
